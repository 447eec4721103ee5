/*
 * Runs whole plans of copies, moves and deletions on real files and checks three things together:
 * how the run ended, what the user was told and what is left on disk. The fixture builds plans
 * directly from names, so a plan may list files that do not exist. Transcript supplies the hooks
 * through which a runner reports, and records the messages in order along with the progress steps.
 * A copy or move run ends at a real failure but passes over read-only files with a notice, while a
 * delete run tries every file.
 */
#include "fileops/CopyMoveRunner.h"
#include "fileops/DeleteRunner.h"

#include "FileTestSupport.h"
#include "support/TestDir.h"

#include <gtest/gtest.h>

using namespace filetest;

namespace {

// What a run said to its user, in order.
struct Transcript {
    std::vector<std::string> shown; // "info: ..." and "error: ..."
    // Progress steps. Skipped files count too; the file at which a copy or move run stops does
    // not.
    int advanced = 0;

    // The hooks capture this, so the Transcript must stay alive and in place for as long as they
    // are used. Both message kinds go into one list, which preserves their order relative to each
    // other.
    RunHooks hooks() {
        RunHooks h;
        h.inform = [this](const std::string& text) { shown.push_back("info: " + text); };
        h.showError = [this](const std::string& text) { shown.push_back("error: " + text); };
        h.advance = [this] { ++advanced; };
        return h;
    }
};

class RunnerTest : public ::testing::Test {
protected:
    // Fills the plan without CopyMovePlan::make, so neither marks nor the existence of the files
    // are checked.
    CopyMovePlan plan(const std::vector<std::string>& names) const {
        CopyMovePlan p;
        p.sourceDir = source.dir();
        p.targetDir = target.dir();
        for (const std::string& name : names)
            p.items.push_back({name, source.file(name), target.file(name)});
        return p;
    }
    // The target of each item stays empty, as a deletion has none.
    DeletePlan deletePlan(const std::vector<std::string>& names) const {
        DeletePlan p;
        p.sourceDir = source.dir();
        for (const std::string& name : names)
            p.items.push_back({name, source.file(name), {}});
        return p;
    }

    // googletest builds a new fixture for each test, so directories and transcript start out
    // empty.
    TestDir source, target;
    Transcript transcript;
};

TEST_F(RunnerTest, StopsAtTheFirstFailedCopyAndTouchesNothingAfterIt) {
    source.write("a.txt", "a");
    source.write("c.txt", "c");

    // b.txt was never written. Its copy fails with ENOENT, which is 2 and appears in the message
    // as -2.
    const auto result =
        CopyMoveRunner().run(plan({"a.txt", "b.txt", "c.txt"}), "Copy", transcript.hooks());

    EXPECT_EQ(result.end, RunEnd::Stopped);
    EXPECT_EQ(transcript.shown,
              std::vector<std::string>{"error: Could not copy " + source.file("b.txt") + " to " +
                                       target.file("b.txt") +
                                       "\rError Code = -2 (No such file or directory)"});
    // Just a.txt counts; the failed b.txt adds no step.
    EXPECT_EQ(transcript.advanced, 1);
    EXPECT_EQ(ReadAll(target.file("a.txt")), "a");
    EXPECT_FALSE(Exists(target.file("c.txt")));
}

TEST_F(RunnerTest, SkipsAReadOnlyTargetWithANoticeAndGoesOn) {
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        source.write(name, "new");
    target.write("b.txt", "read-only");
    target.chmod("b.txt", 0444);

    const auto result =
        CopyMoveRunner().run(plan({"a.txt", "b.txt", "c.txt"}), "Move", transcript.hooks());

    EXPECT_EQ(result.end, RunEnd::Completed);
    EXPECT_EQ(transcript.shown,
              std::vector<std::string>{"info: Can not Copy or Move ReadOnly file " +
                                       source.file("b.txt") + " to " + target.file("b.txt")});
    // The skipped b.txt advances the progress as well, so the count still reaches the number of
    // items.
    EXPECT_EQ(transcript.advanced, 3);
    EXPECT_EQ(ReadAll(target.file("b.txt")), "read-only");
    EXPECT_EQ(ReadAll(source.file("b.txt")), "new");
    EXPECT_FALSE(Exists(source.file("a.txt")));
    EXPECT_EQ(ReadAll(target.file("c.txt")), "new");
}

struct ReadOnlySourceCase {
    const char* name;
    // The operation word given to run(); it selects the behaviour as well as naming it.
    const char* word;
    bool skipped;
};

// The source's read-only test belongs to exactly "Move".
class ReadOnlySource : public RunnerTest,
                       public ::testing::WithParamInterface<ReadOnlySourceCase> {};

// The target name is free, so a move that gets past the test can still rename the read-only file.
// One step is counted whether the file is skipped or not.
TEST_P(ReadOnlySource, IsSkippedOnlyByAMove) {
    source.write("a.txt", "read-only source");
    source.chmod("a.txt", 0444);

    CopyMoveRunner().run(plan({"a.txt"}), GetParam().word, transcript.hooks());

    EXPECT_EQ(transcript.shown.size(), GetParam().skipped ? 1u : 0u);
    EXPECT_EQ(Exists(target.file("a.txt")), !GetParam().skipped);
    EXPECT_EQ(transcript.advanced, 1);
}

INSTANTIATE_TEST_SUITE_P(Words, ReadOnlySource,
                         ::testing::Values(ReadOnlySourceCase{"Move", "Move", true},
                                           ReadOnlySourceCase{"Copy", "Copy", false},
                                           ReadOnlySourceCase{"OtherWordMoves", "Shift", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A word other than "Move" skips the source's test, so the move itself meets
// the read-only source it cannot rename onto an existing file.
TEST_F(RunnerTest, EndsWithCantMoveAtAReadOnlySourceItCannotRename) {
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        source.write(name, "source");
    source.chmod("b.txt", 0444);
    // The taken name rules out the plain rename; with the source read-only as well, the move
    // answers CantMove.
    target.write("b.txt", "old target");

    const auto result =
        CopyMoveRunner().run(plan({"a.txt", "b.txt", "c.txt"}), "Shift", transcript.hooks());

    // This end is told through the result alone: the source path is in cantMoveSource and no hook
    // shows a message. c.txt is not reached.
    EXPECT_EQ(result.end, RunEnd::CantMove);
    EXPECT_EQ(result.cantMoveSource, source.file("b.txt"));
    EXPECT_EQ(transcript.advanced, 1);
    EXPECT_TRUE(transcript.shown.empty());
    EXPECT_EQ(ReadAll(target.file("b.txt")), "old target");
    EXPECT_TRUE(Exists(source.file("c.txt")));
}

TEST_F(RunnerTest, AMoveWhoseSourceStaysIsReportedAndStops) {
    source.write("a.txt", "source");
    source.write("b.txt", "source");
    // The existing target forces the copy route, whose last step, removing the source, then meets
    // the fault.
    target.write("a.txt", "old target");
    FaultyIo io(FaultStep::Remove, EACCES);

    const auto result =
        CopyMoveRunner(io).run(plan({"a.txt", "b.txt"}), "Move", transcript.hooks());

    EXPECT_EQ(result.end, RunEnd::Stopped);
    // The notice comes through inform, not showError, although the run stops.
    EXPECT_EQ(transcript.shown,
              std::vector<std::string>{"info: Could not delete " + source.file("a.txt")});
    // The copy itself was finished, so a.txt now exists on both sides. It still adds no progress
    // step.
    EXPECT_EQ(ReadAll(target.file("a.txt")), "source");
    EXPECT_TRUE(Exists(source.file("a.txt")));
    EXPECT_TRUE(Exists(source.file("b.txt")));
    EXPECT_EQ(transcript.advanced, 0);
}

// A target directory removed since the scan answers the attribute query with
// "no such path", which counts as read-only: every file is kept with a notice.
class TargetDirectoryGone : public RunnerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TargetDirectoryGone, EveryFileStaysWithANotice) {
    source.write("a.txt", "a");
    source.write("b.txt", "b");
    CopyMovePlan p = plan({"a.txt", "b.txt"});
    // Points the targets into a directory that was never made, which looks the same to the query
    // as one removed after the scan.
    for (FileWorkItem& item : p.items)
        item.target = target.dir() + "gone/" + item.name;

    const auto result = CopyMoveRunner().run(p, GetParam(), transcript.hooks());

    EXPECT_EQ(result.end, RunEnd::Completed);
    ASSERT_EQ(transcript.shown.size(), 2u);
    EXPECT_EQ(transcript.shown[1], "info: Can not Copy or Move ReadOnly file " +
                                       source.file("b.txt") + " to " + p.items[1].target);
    EXPECT_EQ(transcript.advanced, 2);
    EXPECT_EQ(ReadAll(source.file("a.txt")), "a");
    EXPECT_EQ(ReadAll(source.file("b.txt")), "b");
}

INSTANTIATE_TEST_SUITE_P(Words, TargetDirectoryGone, ::testing::Values("Copy", "Move"),
                         [](const auto& info) { return std::string(info.param); });

// Two of the four files cannot be deleted. Each gets a notice and still counts as a step, and
// d.txt after them is deleted, unlike in a copy or move run, where a failure ends the run.
TEST_F(RunnerTest, DeleteTriesEveryFileAndKeepsReadOnlyOnes) {
    source.write("a.txt", "a");
    source.write("b.txt", "b");
    // Linux would let the owner of the directory unlink this file; keeping it is the runner's own
    // rule.
    source.chmod("b.txt", 0444);
    source.write("d.txt", "d");

    DeleteRunner().run(deletePlan({"a.txt", "b.txt", "gone.txt", "d.txt"}), transcript.hooks());

    EXPECT_EQ(transcript.shown,
              (std::vector<std::string>{"info: Could not delete " + source.file("b.txt"),
                                        "info: Could not delete " + source.file("gone.txt")}));
    EXPECT_EQ(transcript.advanced, 4);
    EXPECT_FALSE(Exists(source.file("a.txt")));
    EXPECT_EQ(ReadAll(source.file("b.txt")), "b");
    EXPECT_FALSE(Exists(source.file("d.txt")));
}

TEST_F(RunnerTest, DeleteRemovesALinkAndLeavesWhatItNamed) {
    target.write("real.txt", "kept");
    ASSERT_EQ(::symlink(target.file("real.txt").c_str(), source.file("a.txt").c_str()), 0);

    DeleteRunner().run(deletePlan({"a.txt"}), transcript.hooks());

    // real.txt still exists, so this would find a.txt if the link were left, whether or not the
    // check follows links.
    EXPECT_FALSE(Exists(source.file("a.txt")));
    EXPECT_EQ(ReadAll(target.file("real.txt")), "kept");
    EXPECT_TRUE(transcript.shown.empty());
}

} // namespace
