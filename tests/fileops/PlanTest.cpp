/*
 * Checks how marked grid rows and two directory paths become a list of files to copy, move or
 * delete. GridBuilder appends rows, remembers a mark for each and writes the marks into the grid
 * in build(); the plans are then made from that grid. No file is copied, moved or deleted here. A
 * real directory is needed just where two different texts name the same place.
 */
#include "fileops/CopyMovePlan.h"
#include "fileops/DeletePlan.h"

#include "support/TestDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>

namespace {

// Source is a check in column 0, TargetColumn a check in column 2; the plans take up column 0
// only.
enum class Mark { None, Source, TargetColumn };

// A grid of source-only, target-only and paired rows, with marks set directly.
class GridBuilder {
public:
    // Each append adds exactly one mark, so an index into marks_ is also the row number in the
    // grid.
    GridBuilder& source(const std::string& name, Mark mark = Mark::None) {
        grid.appendSourceOnly(entry(name));
        marks_.push_back(mark);
        return *this;
    }
    GridBuilder& target(const std::string& name) {
        grid.appendTargetOnly(entry(name));
        marks_.push_back(Mark::None);
        return *this;
    }
    GridBuilder& paired(const std::string& name, Mark mark = Mark::None) {
        // The reference stays valid through the second entry() call, because push_back on a deque
        // does not move existing elements.
        const DirEntry& s = entry(name);
        grid.appendPaired(s, entry(name));
        marks_.push_back(mark);
        return *this;
    }
    // Call it after the last row has been added. The result refers to the builder's own grid, so
    // the builder must outlive its use.
    const ComparisonGrid& build() {
        grid.finishAppending();
        for (int row = 0; row < static_cast<int>(marks_.size()); ++row) {
            grid.setCell(0, row, {marks_[row] == Mark::Source ? CellKind::Check : CellKind::Blank});
            grid.setCell(2, row,
                         {marks_[row] == Mark::TargetColumn ? CellKind::Check : CellKind::Blank});
        }
        return grid;
    }

    ComparisonGrid grid;

private:
    const DirEntry& entry(const std::string& name) {
        entries_.push_back(DirEntry{});
        entries_.back().name = name;
        return entries_.back();
    }
    std::deque<DirEntry> entries_; // stable addresses for the cells
    std::vector<Mark> marks_;
};

std::vector<std::string> Names(const std::vector<FileWorkItem>& items) {
    std::vector<std::string> names;
    for (const FileWorkItem& item : items)
        names.push_back(item.name);
    return names;
}

struct CheckCase {
    const char* name;
    const char* sourcePath;
    const char* targetPath;
    // Whether the single row, a.txt, carries a source mark.
    bool marked;
    CopyMoveCheck expected;
};

class CopyMoveChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CopyMoveChecks, InTheOrderTheyAreReported) {
    GridBuilder rows;
    rows.source("a.txt", GetParam().marked ? Mark::Source : Mark::None);
    const CopyMovePlan plan =
        CopyMovePlan::make(GetParam().sourcePath, GetParam().targetPath, rows.build());
    EXPECT_EQ(plan.check, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CopyMoveChecks,
    ::testing::Values(
        CheckCase{"SourceNotOpenEvenWithMarks", "", "/t/*.*", true, CopyMoveCheck::NotOpen},
        CheckCase{"TargetNotOpen", "/s/*.*", "", true, CopyMoveCheck::NotOpen},
        CheckCase{"OneDirectoryWithTwoMasks", "/s/*.*", "/s/*.txt", true,
                  CopyMoveCheck::SameDirectory},
        CheckCase{"SameDirectoryBeforeNothingMarked", "/s/*.*", "/s/*.*", false,
                  CopyMoveCheck::SameDirectory},
        CheckCase{"LetterCaseMakesAnotherDirectory", "/kolvet-none/S/*.*", "/kolvet-none/s/*.*",
                  true, CopyMoveCheck::Ready},
        CheckCase{"NothingMarked", "/s/*.*", "/t/*.*", false, CopyMoveCheck::NothingMarked},
        CheckCase{"Ready", "/s/*.*", "/t/*.*", true, CopyMoveCheck::Ready}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CopyMovePlan, RefusesTwoTextsThatNameOneDirectory) {
    TestDir dir;
    dir.mkdir("real");
    // The two texts now differ while both lead to one directory, so comparing strings would not be
    // enough.
    ASSERT_EQ(::symlink(dir.file("real").c_str(), dir.file("alias").c_str()), 0);
    GridBuilder rows;
    rows.source("a.txt", Mark::Source);

    const auto& grid = rows.build();
    EXPECT_EQ(CopyMovePlan::make(dir.file("real/*.*"), dir.file("alias/*.*"), grid).check,
              CopyMoveCheck::SameDirectory);
    EXPECT_EQ(CopyMovePlan::make(dir.file("real/*.*"), dir.file("real/./*.*"), grid).check,
              CopyMoveCheck::SameDirectory);
}

TEST(CopyMovePlan, TakesTheMarkedRowsInGridOrderWithTheirRealNames) {
    GridBuilder rows;
    // \xe9 alone is not valid UTF-8; the byte must reach the plan unchanged, as must the
    // upper-case extension.
    rows.source("a.txt", Mark::Source)
        .target("b.txt")
        .paired("Caf\xe9.TXT", Mark::Source)
        .source("d.txt")
        .paired("e.txt", Mark::TargetColumn) // a swapped mark is not looked at
        .source("f.txt", Mark::Source);

    const CopyMovePlan plan = CopyMovePlan::make("/src/*.txt", "/", rows.build());

    ASSERT_EQ(plan.check, CopyMoveCheck::Ready);
    EXPECT_EQ(plan.sourceDir, "/src/");
    EXPECT_EQ(plan.targetDir, "/");
    // Of rows 0 to 5, rows 0, 2 and 5 have a check in column 0.
    EXPECT_EQ(Names(plan.items), (std::vector<std::string>{"a.txt", "Caf\xe9.TXT", "f.txt"}));
    EXPECT_EQ(plan.items[1].source, "/src/Caf\xe9.TXT");
    EXPECT_EQ(plan.items[1].target, "/Caf\xe9.TXT");
    EXPECT_EQ(plan.count(), 3);
}

TEST(DeletePlan, TakesTheMarkedSourceFiles) {
    GridBuilder rows;
    rows.paired("a.txt").source("b.txt", Mark::Source).paired("c.txt", Mark::TargetColumn);

    const DeletePlan plan = DeletePlan::make("/*.*", rows.build());

    // The root keeps its single slash when the mask is cut off, so the item below becomes "/b.txt"
    // and not "//b.txt".
    EXPECT_EQ(plan.sourceDir, "/");
    ASSERT_EQ(plan.count(), 1);
    EXPECT_EQ(plan.items[0].source, "/b.txt");
}

TEST(DeletePlan, IsEmptyWithoutMarksOrAnOpenSource) {
    GridBuilder rows;
    // An empty path and a grid without rows are both accepted and give an empty plan.
    EXPECT_EQ(DeletePlan::make("", rows.build()).count(), 0);
}

} // namespace
