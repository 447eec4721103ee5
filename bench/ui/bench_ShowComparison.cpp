// Choosing the second directory in the window, with 100,000 files on each
// side: the scan, the match pass and the first paint of the grid, beside
// `kolvet --list` on the same two directories, measured in one run.
#include "support/TestDir.h"

#include "ui/AppForms.h"
#include "ui/ComparisonView.h"
#include "ui/TMainForm.h"

#include <QApplication>
#include <QFileInfo>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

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
double RunListCommand(const Directories& d) {
    const std::string binary = KolvetBinary();
    const auto start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::execl(binary.c_str(), binary.c_str(), "--list", d.source.c_str(), d.target.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    const double seconds = SecondsSince(start);
    const bool listed = WIFEXITED(status) && WEXITSTATUS(status) <= 1;
    return listed ? seconds : -1;
}

// The window with the source side chosen; each run chooses the target side
// and paints the grid once.
double ShowComparison(TMainForm& form, const Directories& d) {
    const auto start = Clock::now();
    form.ChooseTargetPath(QString::fromStdString(d.target + "/*.*"));
    const QPixmap painted = form.StringGrid1->grab();
    benchmark::DoNotOptimize(painted.cacheKey());
    return SecondsSince(start);
}

void BM_ShowComparisonBesideList(benchmark::State& state) {
    Directories& d = directories();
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
