// Copying many small files and one large file with our copy routine, beside
// "cp -p" doing the same in the same run. The fixtures live under /var/tmp (or
// $KOLVET_BENCH_DIR), not on a tmpfs, and are removed at the end.

#include "fileops/FilePrimitives.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int SmallFileCount = 10000;
constexpr std::size_t SmallFileBytes = 4096;
constexpr std::size_t BigFileBytes = std::size_t{1} << 30;

struct Fixture {
    fs::path root;
    fs::path small; // the 10,000 small files
    fs::path big;   // the directory of the one large file
    fs::path dest;
};

// The paths are empty until MakeFixture fills them in, so main must call that before the
// benchmarks run.
Fixture& TheFixture() {
    static Fixture fixture;
    return fixture;
}

void WriteFile(const fs::path& path, const std::vector<char>& block, std::size_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        throw std::runtime_error("cannot create " + path.string());
    // The block is repeated until size is reached, the last piece cut to what is left; for the
    // large file that is 1024 writes of 1 MiB.
    for (std::size_t done = 0; done < size; done += block.size()) {
        if (::write(fd, block.data(), std::min(block.size(), size - done)) < 0)
            throw std::runtime_error("cannot write " + path.string());
    }
    ::close(fd);
}

std::vector<char> Block(std::size_t size) {
    std::vector<char> block(size);
    // A linear congruential generator with a fixed seed, so each run writes the same bytes. The
    // lowest bits of such a state repeat after a short period, so the byte is taken from bit 16
    // up: the first state is 3554416254, which shifted gives 54236 and so the byte 220.
    unsigned state = 12345;
    for (char& c : block) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    return block;
}

void MakeFixture() {
    const char* base = std::getenv("KOLVET_BENCH_DIR");
    // mkdtemp replaces the six X's in place, so the pattern has to be a writable string;
    // afterwards it holds the directory's real name.
    std::string pattern = std::string(base ? base : "/var/tmp") + "/kolvet-bench-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make " + pattern);
    Fixture& f = TheFixture();
    f.root = pattern;
    f.small = f.root / "small";
    f.big = f.root / "big";
    f.dest = f.root / "dest";
    fs::create_directories(f.small);
    fs::create_directories(f.big);
    const std::vector<char> small = Block(SmallFileBytes);
    for (int i = 0; i < SmallFileCount; ++i)
        WriteFile(f.small / ("file" + std::to_string(i) + ".dat"), small, SmallFileBytes);
    WriteFile(f.big / "big.dat", Block(std::size_t{1} << 20), BigFileBytes);
    ::sync();
}

// An empty destination, with the previous copy's dirty pages written out, so
// that no run pays for another's write-back.
void FreshDestination(benchmark::State& state) {
    state.PauseTiming();
    // On the first pass there is no destination yet, which remove_all does not treat as an error.
    fs::remove_all(TheFixture().dest);
    fs::create_directories(TheFixture().dest);
    ::sync();
    state.ResumeTiming();
}

void CopyAllWithKolvet(const fs::path& from, const fs::path& to) {
    // The file name alone is joined to the destination, which is enough because the fixture
    // directories hold no subdirectories.
    for (const auto& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        if (!CopyFile(entry.path().string(), (to / name).string()).ok())
            throw std::runtime_error("copy failed: " + name);
    }
}

void CopyAllWithCp(const fs::path& from, const fs::path& to) {
    // The /. after the source copies the directory's contents, so the files land directly in the
    // destination, as with CopyAllWithKolvet. The time includes starting a shell and cp.
    const std::string command = "cp -p -r '" + from.string() + "/.' '" + to.string() + "/'";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("cp failed");
}

void Report(benchmark::State& state, std::size_t files, std::size_t bytes) {
    // Called after the loop, when the iteration count is final; the small files make 10,000 items
    // and 40,960,000 bytes a pass.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * files));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_SmallFiles_Kolvet(benchmark::State& state) {
    for (auto _ : state) {
        FreshDestination(state);
        CopyAllWithKolvet(TheFixture().small, TheFixture().dest);
    }
    Report(state, SmallFileCount, SmallFileCount * SmallFileBytes);
}

void BM_SmallFiles_CpP(benchmark::State& state) {
    for (auto _ : state) {
        FreshDestination(state);
        CopyAllWithCp(TheFixture().small, TheFixture().dest);
    }
    Report(state, SmallFileCount, SmallFileCount * SmallFileBytes);
}

void BM_BigFile_Kolvet(benchmark::State& state) {
    for (auto _ : state) {
        FreshDestination(state);
        CopyAllWithKolvet(TheFixture().big, TheFixture().dest);
    }
    Report(state, 1, BigFileBytes);
}

void BM_BigFile_CpP(benchmark::State& state) {
    for (auto _ : state) {
        FreshDestination(state);
        CopyAllWithCp(TheFixture().big, TheFixture().dest);
    }
    Report(state, 1, BigFileBytes);
}

// Interleaved, so both tools meet the same state of the disk.
BENCHMARK(BM_SmallFiles_Kolvet)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
// Real time, because cp works in a child process whose CPU time is not counted here.
BENCHMARK(BM_SmallFiles_CpP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_BigFile_Kolvet)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_BigFile_CpP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Checked before the fixture is made, so a mistyped option does not cost writing more than 1
    // GiB first.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    MakeFixture();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Given an error code, remove_all reports a file system error there instead of throwing, so a
    // failed removal does not change the exit status.
    std::error_code ignored;
    fs::remove_all(TheFixture().root, ignored);
    return 0;
}
