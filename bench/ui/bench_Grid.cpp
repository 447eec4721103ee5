// The grid with a million rows: the marking commands, Swap, scrolling a page
// and the memory the grid and its view take per row.
#include "compare/ComparisonGrid.h"
#include "compare/GridMarking.h"
#include "listing/ListingLine.h"
#include "ui/ComparisonView.h"
#include "ui/GridModel.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Rows = 1'000'000;

// Heap in use, the large blocks that malloc maps separately included.
std::size_t AllocatedBytes() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Entries as a scan would make them: names of 16 characters, every third row
// source-only, every third target-only, the rest paired with a newer target.
std::vector<DirEntry> MakeEntries(const char* prefix, int count) {
    std::vector<DirEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    char name[32];
    for (int i = 0; i < count; ++i) {
        std::snprintf(name, sizeof name, "%s%08d.txt", prefix, i);
        DirEntry e;
        e.name = name;
        e.size = static_cast<std::uint64_t>(i) * 37u;
        e.stamp = PackFileStamp(2020, 1 + i % 12, 1 + i % 28, i % 24, i % 60, 0);
        e.width = static_cast<std::uint32_t>(e.name.size());
        entries.push_back(std::move(e));
    }
    return entries;
}

void FillGrid(ComparisonGrid& grid, const std::vector<DirEntry>& source,
              const std::vector<DirEntry>& target) {
    grid.reserveRows(Rows + 1);
    for (int i = 0; i < Rows; ++i) {
        const auto at = static_cast<std::size_t>(i);
        switch (i % 3) {
        case 0:
            grid.appendSourceOnly(source[at]);
            break;
        case 1:
            grid.appendTargetOnly(target[at]);
            break;
        default:
            grid.appendPaired(source[at], target[at]);
            break;
        }
    }
    grid.finishAppending();
    grid.setWidths(LineWidths{16, 10});
}

// One grid of a million rows in its view, shared by all benchmarks.
struct BigGrid {
    std::vector<DirEntry> source = MakeEntries("src", Rows);
    std::vector<DirEntry> target = MakeEntries("tgt", Rows);
    std::size_t entriesEnd = AllocatedBytes();
    ComparisonGrid grid;
    std::unique_ptr<ComparisonView> view;
    double bytesPerRow = 0;

    BigGrid() {
        FillGrid(grid, source, target);
        view = std::make_unique<ComparisonView>(grid);
        view->resize(672, 400);
        view->setListingColumnWidth((672 - 21) / 2);
        view->show();
        QCoreApplication::processEvents();
        bytesPerRow = static_cast<double>(AllocatedBytes() - entriesEnd) / Rows;
    }
};

BigGrid& Big() {
    static BigGrid big;
    return big;
}

void BM_MarkAll(benchmark::State& state) {
    BigGrid& big = Big();
    for (auto _ : state) {
        MarkAll(big.grid);
        big.view->gridModel()->cellsChanged();
    }
    state.counters["rows"] = Rows;
}
BENCHMARK(BM_MarkAll)->Unit(benchmark::kMillisecond);

void BM_UnMarkAll(benchmark::State& state) {
    BigGrid& big = Big();
    for (auto _ : state) {
        UnMarkAll(big.grid);
        big.view->gridModel()->cellsChanged();
    }
}
BENCHMARK(BM_UnMarkAll)->Unit(benchmark::kMillisecond);

// Swap of the grid's halves as the window does it: the view rebuilt around it
// and the current cell shown again.
void BM_Swap(benchmark::State& state) {
    BigGrid& big = Big();
    GridModel* model = big.view->gridModel();
    for (auto _ : state) {
        model->beginRebuild();
        SwapGridSides(big.grid);
        model->endRebuild();
        big.view->showGridCurrentCell();
    }
}
BENCHMARK(BM_Swap)->Unit(benchmark::kMillisecond);

void BM_SwapGridOnly(benchmark::State& state) {
    BigGrid& big = Big();
    for (auto _ : state)
        SwapGridSides(big.grid);
}
BENCHMARK(BM_SwapGridOnly)->Unit(benchmark::kMillisecond);

// One page down, then the visible rows painted into an image.
void BM_ScrollPage(benchmark::State& state) {
    BigGrid& big = Big();
    MarkAll(big.grid);
    QScrollBar* bar = big.view->verticalScrollBar();
    QImage image(big.view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const int next = bar->value() + bar->pageStep();
        bar->setValue(next > bar->maximum() ? 0 : next);
        QPainter painter(&image);
        big.view->viewport()->render(&painter);
    }
    state.counters["rows_shown"] = big.view->viewport()->height() / ComparisonView::RowHeight;
}
BENCHMARK(BM_ScrollPage)->Unit(benchmark::kMillisecond);

void BM_GridMemory(benchmark::State& state) {
    BigGrid& big = Big();
    for (auto _ : state)
        benchmark::DoNotOptimize(big.grid.rowCount());
    state.counters["bytes_per_row"] = big.bytesPerRow;
}
BENCHMARK(BM_GridMemory)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
