// Printing a comparison of 100,000 rows to PDF, beside enscript and ps2pdf
// printing the same listing file, each run as a child process so that its
// time and peak memory are its own.
#include "compare/Entries.h"
#include "compare/MatchPass.h"
#include "report/ListingFile.h"
#include "support/ChildRun.h"
#include "support/TestDir.h"
#include "ui/ListingPrinter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPrinter>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int Rows = 100'000;
// Set by main before the benchmarks run, so that the print benchmark can start this same
// executable again.
std::string selfPath;

// 100,000 rows: 40,000 paired (a tenth with the source older), 30,000 on
// each side alone.
void makeComparison(DirectoryList& source, DirectoryList& target, ComparisonGrid& grid) {
    DirectoryList::Entries s;
    DirectoryList::Entries t;
    const FileStamp stamp = PackFileStamp(2020, 5, 17, 10, 30, 0);
    char name[32];
    for (int i = 0; i < Rows; ++i) {
        std::snprintf(name, sizeof name, "file-%06d.dat", i);
        // The last digit picks the sides: 0 to 2 source only, 3 to 6 both, 7 to 9 target only. Row
        // 13 has kind 3, so it is paired and its target stamp is one higher.
        const int kind = i % 10;
        if (kind < 7)
            s.push_back(MakeEntry({name, stamp, static_cast<std::uint64_t>(i)}));
        if (kind >= 3)
            t.push_back(MakeEntry({name, kind == 3 ? stamp + 1 : stamp, 100u}));
    }
    source.assign(std::move(s));
    target.assign(std::move(t));
    RunMatchPass(MatchMode::All, source, target, grid);
}

// Both the PDF child and the listing file use these strings, so the two programs print the same
// text.
const std::string SourcePath = "/home/user/projects/source/*.*";
const std::string TargetPath = "/media/backup/projects/source/*.*";

// Body of the child process: it builds the comparison itself, so the measured time and memory
// include that and the start of Qt, not just the printing.
int printChild(int argc, char** argv) {
    QApplication app(argc, argv);
    // The lists are declared before the grid and so outlive it; its cells point at their entries.
    DirectoryList source;
    DirectoryList target;
    ComparisonGrid grid;
    makeComparison(source, target, grid);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLocal8Bit(argv[2]));
    ListingPrinter::printTo(printer, ListingLayout(grid, SourcePath, TargetPath));
    return 0;
}

// Made on first use and shared by the listing file and both PDFs.
TestDir& scratch() {
    static TestDir dir;
    return dir;
}

// The static initializer writes the file once, on the first call; later calls only return its
// path. The lists and the grid are freed before it returns.
const std::string& listingFile() {
    static const std::string path = [] {
        DirectoryList source;
        DirectoryList target;
        ComparisonGrid grid;
        makeComparison(source, target, grid);
        const std::string p = scratch().file("listing.txt");
        WriteListingFile(p, ListingLayout(grid, SourcePath, TargetPath));
        return p;
    }();
    return path;
}

// Filled by measure and read by main after the run; a benchmark that was filtered out leaves no
// entry.
std::map<std::string, double> meanSeconds;

void measure(benchmark::State& state, const std::string& label,
             const std::vector<std::string>& args) {
    meanSeconds[label] = MeasureChildRuns(state, args);
}

void BM_KolvetPrintToPdf(benchmark::State& state) {
    measure(state, "kolvet", {selfPath, "--print-child", scratch().file("kolvet.pdf")});
}

void BM_EnscriptPs2pdf(benchmark::State& state) {
    // listingFile() runs here in the parent, before any child is timed, so writing the listing
    // does not count against the pipeline.
    const std::string pipeline = "enscript --quiet --no-header --font=Courier-Bold9 -p - '" +
                                 listingFile() + "' | ps2pdf - '" + scratch().file("enscript.pdf") +
                                 "'";
    // The shell reports the exit code of the pipeline's last command, ps2pdf.
    measure(state, "enscript", {"sh", "-c", pipeline});
}

// Manual time makes the library use the child's wall time; three fixed iterations give the mean
// that main compares.
BENCHMARK(BM_KolvetPrintToPdf)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnscriptPs2pdf)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Checked before the benchmark library sees the arguments, so a child prints and leaves
    // without running benchmarks; it also guarantees that argv[2] exists.
    if (argc == 3 && std::strcmp(argv[1], "--print-child") == 0)
        return printChild(argc, argv);
    // The platform setting made next is inherited by the children; a value the user has already
    // set is kept.
    selfPath = argv[0];
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto kolvet = meanSeconds.find("kolvet");
    const auto enscript = meanSeconds.find("enscript");
    // The ratio needs both means and a divisor above zero; 0.5 s against 2 s prints 0.250.
    if (kolvet != meanSeconds.end() && enscript != meanSeconds.end() && enscript->second > 0)
        std::printf("kolvet print / enscript+ps2pdf time ratio: %.3f (goal at most 1)\n",
                    kolvet->second / enscript->second);
    return 0;
}
