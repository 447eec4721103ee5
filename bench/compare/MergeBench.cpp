/*
 * Measures the three merge functions, and the match pass in the All view, on one pair of lists
 * built once and shared by the runs. The merges are template arguments of one benchmark that
 * empties the grid before each pass, while RunMatchPass gets the grid as the last pass left it.
 * Both report the time per entry over the two lists.
 */
#include "compare/Entries.h"
#include "compare/MatchPass.h"
#include "compare/MergeModes.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int EntriesPerSide = 1'000'000;

// Two lists of a million files each, their names interleaved: half of the
// names on both sides, a tenth of those pairs with another time.
struct Sides {
    DirectoryList source;
    DirectoryList target;
    Sides() {
        DirectoryList::Entries s;
        DirectoryList::Entries t;
        s.reserve(EntriesPerSide);
        t.reserve(EntriesPerSide);
        char name[32];
        for (int i = 0; i < EntriesPerSide; ++i) {
            // The remainders keep every field in range, with no day above 28, so the date exists
            // in each month.
            const FileStamp stamp = PackFileStamp(2020, 1 + i % 12, 1 + i % 28, i % 24, i % 60, 0);
            std::snprintf(name, sizeof name, "file%07d.dat", i);
            s.push_back(MakeEntry({name, stamp, static_cast<std::uint64_t>(i)}));
            // Even numbers are on both sides; an odd one, say 3, gives file0000003.dat in the
            // source and file0000003.dbt in the target. Every twentieth number, such as 0 and 20,
            // is a pair whose stamps differ by one.
            const bool paired = i % 2 == 0;
            std::snprintf(name, sizeof name, paired ? "file%07d.dat" : "file%07d.dbt", i);
            const FileStamp other = paired && i % 20 == 0 ? stamp + 1 : stamp;
            t.push_back(MakeEntry({name, other, static_cast<std::uint64_t>(i)}));
        }
        source.assign(std::move(s));
        target.assign(std::move(t));
    }
};

const Sides& sides() {
    static const Sides instance;
    return instance;
}

template <void (*Merge)(const DirectoryList&, const DirectoryList&, ComparisonGrid&)>
void BM_Merge(benchmark::State& state) {
    const Sides& lists = sides();
    ComparisonGrid grid;
    for (auto _ : state) {
        grid.emptyAllCells();
        grid.setRowCount(0);
        Merge(lists.source, lists.target, grid);
        benchmark::DoNotOptimize(grid.rowCount());
    }
    state.counters["rows"] = grid.rowCount();
    // A rate turned upside down: a merge of 100 ms over 2,000,000 entries shows as 50 ns.
    state.counters["per_entry"] =
        benchmark::Counter(2.0 * EntriesPerSide, benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}

void BM_MatchPassAll(benchmark::State& state) {
    const Sides& lists = sides();
    ComparisonGrid grid;
    for (auto _ : state)
        benchmark::DoNotOptimize(RunMatchPass(MatchMode::All, lists.source, lists.target, grid));
    state.counters["per_entry"] =
        benchmark::Counter(2.0 * EntriesPerSide, benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}

BENCHMARK(BM_Merge<MatchAllFiles>)->Name("MatchAllFiles")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Merge<MatchDifferentFiles>)
    ->Name("MatchDifferentFiles")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Merge<MatchAlikeFiles>)->Name("MatchAlikeFiles")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchPassAll)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
