// Choosing the second directory in the window, with 100,000 files on each
// side: the scan, the match pass and the first paint of the grid, beside
// `kolvet --list` on the same two directories, measured in one run.
#include "support/ChildRun.h"
#include "support/PairedDirectories.h"

#include "ui/AppForms.h"
#include "ui/ComparisonView.h"
#include "ui/TMainForm.h"

#include <QApplication>
#include <QFileInfo>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int FilesPerSide = 100'000;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

PairedDirectories& directories() {
    static PairedDirectories instance(FilesPerSide);
    return instance;
}

// The program beside this benchmark in the build tree, or $KOLVET_BINARY.
std::string KolvetBinary() {
    if (const char* given = std::getenv("KOLVET_BINARY"))
        return given;
    return QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/../../app/kolvet"))
        .absoluteFilePath()
        .toStdString();
}

// Runs `kolvet --list SOURCE TARGET` with its output thrown away; returns its
// wall time in seconds, or a negative value when it did not exit with 0 or 1.
double RunListCommand(const PairedDirectories& d) {
    const ChildRun run =
        RunChild({KolvetBinary(), "--list", d.source, d.target}, ChildOutput::Discarded);
    const bool listed = run.exitCode == 0 || run.exitCode == 1;
    return listed ? run.seconds : -1;
}

// The window with the source side chosen; each run chooses the target side
// and paints the grid once.
double ShowComparison(TMainForm& form, const PairedDirectories& d) {
    const auto start = Clock::now();
    form.ChooseTargetPath(QString::fromStdString(d.target + "/*.*"));
    const QPixmap painted = form.StringGrid1->grab();
    benchmark::DoNotOptimize(painted.cacheKey());
    return SecondsSince(start);
}

void BM_ShowComparisonBesideList(benchmark::State& state) {
    PairedDirectories& d = directories();
    AppForms::create();
    TMainForm& form = *AppForms::MainForm();
    form.show();
    form.ChooseSourcePath(QString::fromStdString(d.source + "/*.*"));
    RunListCommand(d); // warms the file system's caches
    double showTotal = 0;
    double listTotal = 0;
    for (auto _ : state) {
        const double list = RunListCommand(d);
        if (list < 0) {
            state.SkipWithError("kolvet --list failed");
            break;
        }
        const double show = ShowComparison(form, d);
        state.SetIterationTime(show);
        showTotal += show;
        listTotal += list;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["rows"] = form.grid().rowCount();
    state.counters["list_ms"] = 1000 * listTotal / runs;
    state.counters["show_ms"] = 1000 * showTotal / runs;
    state.counters["show_per_list"] = listTotal > 0 ? showTotal / listTotal : 0;
    AppForms::destroy();
}

BENCHMARK(BM_ShowComparisonBesideList)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The benchmark needs no screen.
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::puts("show_per_list: the window's time over kolvet --list's (goal at most 1.3)");
    return 0;
}
