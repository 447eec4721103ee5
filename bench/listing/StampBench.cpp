// Converting modification times to stamps on several threads at once, as the
// scan's workers do: each time through localtime_r (which takes the C
// library's time-zone lock) against one FileStampConverter per thread.
#include "listing/FileStamp.h"
#include "listing/FileStampConverter.h"

#include <benchmark/benchmark.h>

namespace {

// A minute and a second apart, over about seventy days, as in a directory
// of files written one after another.
std::time_t timeOf(std::int64_t i) {
    return 1589711400 + 61 * (i % 100000);
}

void BM_FileStampFromTime(benchmark::State& state) {
    std::int64_t i = state.thread_index() * 7919;
    for (auto _ : state)
        benchmark::DoNotOptimize(FileStampFromTime(timeOf(i++)));
    state.SetItemsProcessed(state.iterations());
}

void BM_FileStampConverter(benchmark::State& state) {
    FileStampConverter converter;
    std::int64_t i = state.thread_index() * 7919;
    for (auto _ : state)
        benchmark::DoNotOptimize(converter.stamp(timeOf(i++)));
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_FileStampFromTime)->ThreadRange(1, 8)->UseRealTime();
BENCHMARK(BM_FileStampConverter)->ThreadRange(1, 8)->UseRealTime();

BENCHMARK_MAIN();
