// Times the scan of a 100,000-file directory into a sorted list against
// "find | sort" over the same directory, and measures the memory the list
// holds per entry.
#include "listing/DirectoryScan.h"
#include "listing/NameCollator.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int FileCount = 100000;

// Set by makeFixture before the benchmarks run. The two times are means left by their benchmarks
// for main, and stay 0 when a filter leaves that benchmark out.
std::string fixtureDir;
double scanSeconds = 0;
double findSeconds = 0;

// Names of several shapes and cases, as a real directory holds them.
std::string nameOf(int i) {
    char name[64];
    switch (i % 4) {
    case 0:
        std::snprintf(name, sizeof name, "IMG_%06d.JPG", i);
        break;
    case 1:
        std::snprintf(name, sizeof name, "report %d.txt", i);
        break;
    case 2:
        // 7919 shares no factor with 100,000, so the remainders stay distinct and no file is
        // written twice: 14 gives 110866 and so data-10866.bin. The largest product, below 800
        // million, still fits an int.
        std::snprintf(name, sizeof name, "data-%d.bin", i * 7919 % FileCount);
        break;
    default:
        std::snprintf(name, sizeof name, "Notes_%05d.md", i);
        break;
    }
    return name;
}

void makeFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kolvet-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        std::abort();
    fixtureDir = pattern;
    for (int i = 0; i < FileCount; ++i) {
        const std::string path = fixtureDir + "/" + nameOf(i);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            std::abort();
        if (::write(fd, path.data(), static_cast<std::size_t>(i % 97)) < 0)
            std::abort();
        ::close(fd);
    }
}

void removeFixture() {
    std::error_code ignored;
    std::filesystem::remove_all(fixtureDir, ignored);
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ScanDirectory(benchmark::State& state) {
    // Called before the clock starts, so that any set-up on first use is not charged to the scan.
    NameCollator::user();
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        DirectoryList list;
        ScanDirectory(fixtureDir + "/*.*", list);
        // Read before the list goes out of scope, so this mean leaves out freeing it, whereas the
        // benchmark's own time includes that.
        total += secondsSince(start);
        benchmark::DoNotOptimize(list.count());
        if (list.count() != FileCount)
            state.SkipWithError("the scan missed files");
    }
    // The framework may call this function again with more iterations; each call overwrites the
    // mean, so main sees the last.
    scanSeconds = total / static_cast<double>(state.iterations());
}

void BM_FindSort(benchmark::State& state) {
    // Asking for size and time makes find look up each file rather than just read the names. The
    // start of the shell and both tools is part of the time.
    const std::string command =
        "find '" + fixtureDir + "' -maxdepth 1 -type f -printf '%s %T@ %f\\n' | sort >/dev/null";
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("find | sort failed");
        total += secondsSince(start);
    }
    findSeconds = total / static_cast<double>(state.iterations());
}

// Heap bytes the list keeps per entry, not counting the bytes of the names.
void BM_BytesPerEntry(benchmark::State& state) {
    NameCollator::user();
    for (auto _ : state) {
        ::malloc_trim(0);
        const std::size_t before = ::mallinfo2().uordblks;
        DirectoryList list;
        ScanDirectory(fixtureDir + "/*.*", list);
        const std::size_t after = ::mallinfo2().uordblks;
        std::size_t nameBytes = 0;
        // The names are taken off the growth of the heap: 10,000,000 bytes more, with 1,500,000
        // bytes of names over 100,000 entries, give 85 bytes per entry, and 100 with the names.
        for (int i = 0; i < list.count(); ++i)
            nameBytes += list.at(i).name.size();
        state.counters["BytesPerEntry"] =
            static_cast<double>(after - before - nameBytes) / list.count();
        state.counters["HeapPerEntry"] = static_cast<double>(after - before) / list.count();
    }
}

} // namespace

BENCHMARK(BM_ScanDirectory)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_FindSort)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
// One pass is enough, since a further pass would overwrite the counters, not average them.
BENCHMARK(BM_BytesPerEntry)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    makeFixture();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    removeFixture();
    // Both times must be there, which also keeps the division from meeting a zero; 50 ms against
    // 200 ms prints 0.250.
    if (scanSeconds > 0 && findSeconds > 0)
        std::printf("scan / (find | sort) = %.3f (%.1f ms / %.1f ms)\n", scanSeconds / findSeconds,
                    scanSeconds * 1000, findSeconds * 1000);
    return 0;
}
