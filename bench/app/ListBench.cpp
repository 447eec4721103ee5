// kolvet --list end to end on two directories of 100,000 files each, beside
// rsync's dry run over the same directories, with each child's peak memory.
#include "support/TestDir.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int FilesPerSide = 100'000;

struct ChildRun {
    double seconds = 0;
    long peakKiB = 0;
    int exitCode = -1;
};

ChildRun RunChild(const std::vector<std::string>& args) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    ChildRun run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKiB = usage.ru_maxrss;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Half of the names on both sides, a tenth of those pairs with another time.
struct Directories {
    TestDir root;
    std::string source = root.mkdir("src");
    std::string target = root.mkdir("tgt");
    Directories() {
        const std::time_t base = TestDir::localTime(2020, 5, 17, 10, 30, 0);
        char name[64];
        for (int i = 0; i < FilesPerSide; ++i) {
            const std::time_t time = base + 61 * i;
            std::snprintf(name, sizeof name, "src/file-%06d.dat", i);
            root.write(name, "x", time);
            const bool paired = i % 2 == 0;
            std::snprintf(name, sizeof name, paired ? "tgt/file-%06d.dat" : "tgt/other-%06d.dat",
                          i);
            root.write(name, "x", paired && i % 20 == 0 ? time + 3600 : time);
        }
    }
};

Directories& directories() {
    static Directories instance;
    return instance;
}

std::map<std::string, double> meanSeconds;

void Measure(benchmark::State& state, const std::string& label,
             const std::vector<std::string>& args) {
    RunChild(args); // warms the caches of the file system
    double total = 0;
    long peak = 0;
    int exitCode = 0;
    for (auto _ : state) {
        const ChildRun run = RunChild(args);
        state.SetIterationTime(run.seconds);
        total += run.seconds;
        peak = std::max(peak, run.peakKiB);
        exitCode = run.exitCode;
    }
    meanSeconds[label] = total / static_cast<double>(state.iterations());
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
    state.counters["exit"] = exitCode;
}

void BM_KolvetList(benchmark::State& state) {
    Directories& d = directories();
    Measure(state, "kolvet", {KOLVET_BINARY, "--list", d.source, d.target});
}

void BM_RsyncDryRun(benchmark::State& state) {
    Directories& d = directories();
    Measure(state, "rsync",
            {"rsync", "--dry-run", "--dirs", "--itemize-changes", d.source + "/", d.target + "/"});
}

BENCHMARK(BM_KolvetList)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RsyncDryRun)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto kolvet = meanSeconds.find("kolvet");
    const auto rsync = meanSeconds.find("rsync");
    if (kolvet != meanSeconds.end() && rsync != meanSeconds.end() && rsync->second > 0)
        std::printf("kolvet --list / rsync --dry-run time ratio: %.3f (goal at most 0.5)\n",
                    kolvet->second / rsync->second);
    return 0;
}
