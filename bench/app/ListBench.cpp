// kolvet --list end to end on two directories of 100,000 files each, beside
// rsync's dry run over the same directories, with each child's peak memory.
#include "support/ChildRun.h"
#include "support/PairedDirectories.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int FilesPerSide = 100'000;

// Built on the first call and shared, so both tools read the same files.
PairedDirectories& directories() {
    static PairedDirectories instance(FilesPerSide);
    return instance;
}

// Filled by Measure, one mean per tool, and read by main once the benchmarks have run.
std::map<std::string, double> meanSeconds;

void Measure(benchmark::State& state, const std::string& label,
             const std::vector<std::string>& args) {
    RunChild(args, ChildOutput::Discarded); // warms the caches of the file system
    meanSeconds[label] = MeasureChildRuns(state, args, ChildOutput::Discarded);
}

void BM_KolvetList(benchmark::State& state) {
    PairedDirectories& d = directories();
    Measure(state, "kolvet", {KOLVET_BINARY, "--list", d.source, d.target});
}

void BM_RsyncDryRun(benchmark::State& state) {
    PairedDirectories& d = directories();
    // The slashes at the end make rsync compare the contents of the directories, and --dirs keeps
    // it from descending into subdirectories.
    Measure(state, "rsync",
            {"rsync", "--dry-run", "--dirs", "--itemize-changes", d.source + "/", d.target + "/"});
}

// Manual time, because the work happens in child processes, which this process's CPU clock does
// not count.
BENCHMARK(BM_KolvetList)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RsyncDryRun)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto kolvet = meanSeconds.find("kolvet");
    const auto rsync = meanSeconds.find("rsync");
    // A benchmark filter can leave one tool out, and then no ratio is printed. Means of 0.2 s and
    // 0.5 s give 0.400, within the goal.
    if (kolvet != meanSeconds.end() && rsync != meanSeconds.end() && rsync->second > 0)
        std::printf("kolvet --list / rsync --dry-run time ratio: %.3f (goal at most 0.5)\n",
                    kolvet->second / rsync->second);
    return 0;
}
