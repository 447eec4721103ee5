/*
 * Runs the built program in a child process and checks its standard output, standard error and
 * exit code. For each test the fixture makes a source and a target tree under dir, while
 * RunProgram catches the output in files under scratch, apart from the directories being compared.
 * Expected listings are put together from Header and Row, so they are compared byte for byte. For
 * --list the tests expect exit code 0 when the sides agree, 1 when they differ and 2 on trouble.
 */
#include "RunProgram.h"
#include "support/SampleSides.h"
#include "support/TestDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace {

using namespace SampleSides;

// The path comes from a macro, which has to be defined when this file is compiled.
const std::string Kolvet = KOLVET_BINARY;

// Fills the source path with blanks up to 45 columns, so a path of 30 bytes gets 15. The source
// may be at most 45 bytes long: beyond that the unsigned subtraction wraps and building the string
// throws.
std::string Header(const std::string& source, const std::string& target) {
    return source + std::string(45 - source.size(), ' ') + "\t" + target + "\r\n\r\n";
}

// Adds no padding, so both halves must already have their full width; Spaces44 fills the half of a
// side that has no file.
std::string Row(const std::string& source, const std::string& target) {
    return source + "\t" + target + "\r\n";
}

// Source a.txt, b.txt, d.txt; target b.txt (same time), c.txt, d.txt (two
// seconds later). A hidden file and a subdirectory are never listed.
class KolvetListTest : public testing::Test {
protected:
    // Mode 0755 lets a run as another user pass through dir to the two sides, so that the mode a
    // test sets on tgt is what decides about access.
    KolvetListTest() {
        ::chmod(dir.path().c_str(), 0755);
        ::chmod(scratch.path().c_str(), 0777);
        SampleSides::Write(dir);
        // The subdirectory and the hidden file exist on the source side alone, so listing either
        // would add a row and fail the exact comparisons.
        dir.mkdir("src/sub");
        dir.write("src/.hidden", "h", Older());
        // Header needs at least one blank after the source path. A temporary directory with too
        // long a name is reported here, before it shows up as a puzzling difference in the
        // heading.
        EXPECT_LE(sourcePath().size(), 44u);
    }
    std::string sourcePath() const { return dir.dir() + "src/*.*"; }
    std::string targetPath() const { return dir.dir() + "tgt/*.*"; }
    ProgramRun kolvet(const std::vector<std::string>& args, const RunOptions& options = {}) {
        return RunProgram(Kolvet, args, scratch.path().string(), options);
    }
    TestDir dir;
    TestDir scratch;
};

struct ViewCase {
    const char* name;
    // Empty leaves the --view option out, to test the default.
    std::string view;
    std::vector<std::pair<std::string, std::string>> rows;
};

void PrintTo(const ViewCase& c, std::ostream* os) {
    *os << c.name;
}

// The directories come from the fixture and the parameter from WithParamInterface. TestWithParam
// would not do here, since it brings in a second testing::Test base.
class KolvetListViewTest : public KolvetListTest, public testing::WithParamInterface<ViewCase> {};

TEST_P(KolvetListViewTest, WritesTheListingOfTheViewAndReportsTheSidesDiffer) {
    std::vector<std::string> args{"--list", dir.file("src"), dir.file("tgt")};
    if (!GetParam().view.empty())
        args.push_back("--view=" + GetParam().view);
    const ProgramRun run = kolvet(args);
    std::string expected = Header(sourcePath(), targetPath());
    for (const auto& [source, target] : GetParam().rows)
        expected += Row(source, target);
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
    // The code tells about the sides as a whole and not about the rows shown, so it is 1 even for
    // the alike view, which leaves out a.txt and c.txt.
    EXPECT_EQ(run.exitCode, 1);
}

// The different and alike views do not divide the rows between them: d.txt, whose times are two
// seconds apart, is expected in both. The files that stand on one side appear under all and
// different, and b.txt, with equal times, under all and alike.
INSTANTIATE_TEST_SUITE_P(
    Views, KolvetListViewTest,
    testing::Values(
        ViewCase{"DefaultIsAll", "", {{A, Spaces44}, {B, B}, {Spaces44, C}, {DSource, DTarget}}},
        ViewCase{"All", "all", {{A, Spaces44}, {B, B}, {Spaces44, C}, {DSource, DTarget}}},
        ViewCase{"Different", "different", {{A, Spaces44}, {Spaces44, C}, {DSource, DTarget}}},
        ViewCase{"Alike", "alike", {{B, B}, {DSource, DTarget}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Giving the same directory as both sides makes each file pair with itself.
TEST_F(KolvetListTest, SidesThatAgreeExitWithZeroInEveryView) {
    for (const char* view : {"--view=all", "--view=different", "--view=alike"}) {
        const ProgramRun run = kolvet({"--list", view, dir.file("src"), dir.file("src")});
        EXPECT_EQ(run.exitCode, 0) << view;
    }
    const ProgramRun different =
        kolvet({"--list", "--view=different", dir.file("src"), dir.file("src")});
    // When no row fits the view, the listing still has one row with both halves blank.
    EXPECT_EQ(different.out, Header(sourcePath(), sourcePath()) + Row(Spaces44, Spaces44));
}

// The program runs inside dir, so the relative sides resolve against it and their dot components
// disappear from the heading. The mask keeps its upper case there, yet it matches b.txt and d.txt.
TEST_F(KolvetListTest, RelativeSidesAndMasks) {
    dir.write("src/notes.md", "n", TestDir::localTime(1995, 7, 3, 14, 5, 30));
    const ProgramRun run =
        kolvet({"--list", "--view=alike", "src/./*.TXT", "sub/../tgt"}, {dir.path().string()});
    EXPECT_EQ(run.out,
              Header(dir.dir() + "src/*.TXT", targetPath()) + Row(B, B) + Row(DSource, DTarget));
    EXPECT_EQ(run.exitCode, 1);
}

TEST_F(KolvetListTest, WritesTheListingToAFileInsteadOfStandardOutput) {
    // The old content shows that the file is replaced and not appended to.
    const std::string output = dir.write("listing.txt", "old");
    const ProgramRun run =
        kolvet({"--list", "--view=alike", "--output=" + output, dir.file("src"), dir.file("tgt")});
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.exitCode, 1);
    std::ifstream in(output, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(written, Header(sourcePath(), targetPath()) + Row(B, B) + Row(DSource, DTarget));
}

// The parent directory does not exist, so opening the file fails. The code 2 for trouble takes the
// place of the 1 that these differing sides would otherwise give.
TEST_F(KolvetListTest, AnOutputThatCannotBeWrittenIsTrouble) {
    const std::string output = dir.file("no-such-dir/listing.txt");
    const ProgramRun run =
        kolvet({"--list", "--output=" + output, dir.file("src"), dir.file("tgt")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "kolvet: cannot write " + output + ": No such file or directory\n");
}

TEST_F(KolvetListTest, AMissingDirectoryIsTroubleAndWritesNothing) {
    const std::string output = dir.file("listing.txt");
    for (const bool missingSource : {true, false}) {
        const std::string missing = dir.file("gone");
        const std::string source = missingSource ? missing : dir.file("src");
        const std::string target = missingSource ? dir.file("tgt") : missing + "/*.txt";
        for (const bool toFile : {false, true}) {
            std::vector<std::string> args{"--list", source, target};
            if (toFile)
                args.push_back("--output=" + output);
            const ProgramRun run = kolvet(args);
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err,
                      "kolvet: cannot read directory " + missing + ": No such file or directory\n");
            // The same output path serves all four runs, and none may leave a file there.
            EXPECT_FALSE(std::filesystem::exists(output));
        }
    }
}

// This test needs the right to change user. Without it the child in RunProgram exits with 127
// before the program starts, and the check for 2 fails.
TEST_F(KolvetListTest, AnUnreadableDirectoryIsTrouble) {
    // Closed to others, and open to reading its names but not to looking at
    // its files: either way its files cannot be listed.
    for (const mode_t mode : {0700, 0744}) {
        SCOPED_TRACE(mode);
        dir.chmod("tgt", mode);
        const ProgramRun run =
            kolvet({"--list", dir.file("src"), dir.file("tgt")}, {"", RunAs::Nobody});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err,
                  "kolvet: cannot read directory " + dir.file("tgt") + ": Permission denied\n");
    }
}

TEST_F(KolvetListTest, AWrongCommandLineGivesTheUsageLine) {
    const std::vector<std::vector<std::string>> wrong = {
        {"--frobnicate"},
        {"--list", dir.file("src")},
        {"--list", dir.file("src"), dir.file("tgt"), dir.file("src")},
        {"--list", "--view=newer", dir.file("src"), dir.file("tgt")},
        {dir.file("src"), dir.file("tgt"), dir.file("src")}};
    for (const auto& args : wrong) {
        const ProgramRun run = kolvet(args);
        EXPECT_EQ(run.exitCode, 2) << args[0];
        EXPECT_EQ(run.out, "");
        // The line break in the searched text makes sure that the usage stands on its own line,
        // after the error.
        EXPECT_NE(run.err.find("\nUsage: kolvet"), std::string::npos) << run.err;
    }
}

// RunProgram takes DISPLAY and WAYLAND_DISPLAY out of the child's environment, so both options
// have to be answered without a connection to a display.
TEST_F(KolvetListTest, HelpAndVersionNeedNoDisplay) {
    const ProgramRun version = kolvet({"--version"});
    EXPECT_EQ(version.out, "Kolvet 1.0\n");
    EXPECT_EQ(version.exitCode, 0);
    const ProgramRun help = kolvet({"--help"});
    EXPECT_NE(help.out.find("Exit status of --list"), std::string::npos);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.err, "");
}

} // namespace
