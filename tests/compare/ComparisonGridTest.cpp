/*
 * Checks the grid that shows two directory listings side by side: its rows, cell texts, stamps,
 * column copies, range checks and line widths. Rows are appended from DirectoryList entries and
 * finishAppending ends the filling, after which the tests read cells, columns or whole rows.
 * GridRows gives each row as one string with a bar between source and target, a dash for a side
 * without a file and no text for an empty cell.
 */
#include "compare/ComparisonGrid.h"

#include "Entries.h"
#include "GridRows.h"
#include "compare/MergeModes.h"
#include "listing/FileStamp.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

constexpr FileStamp Older = PackFileStamp(1995, 7, 3, 14, 5, 30);
constexpr FileStamp Newer = PackFileStamp(1999, 12, 31, 12, 0, 0);

// The grid takes its columns as int, so the enum values are converted once here.
constexpr int SourceMark = static_cast<int>(GridColumn::SourceMark);
constexpr int SourceLine = static_cast<int>(GridColumn::SourceLine);
constexpr int TargetMark = static_cast<int>(GridColumn::TargetMark);
constexpr int TargetLine = static_cast<int>(GridColumn::TargetLine);

void ExpectAllCellsEmpty(const ComparisonGrid& grid) {
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int col = 0; col < ComparisonGrid::ColumnCount; ++col)
            EXPECT_EQ(grid.text(col, row), "") << "column " << col << " row " << row;
}

// A grid of three rows: a.txt source-only, b.txt paired (source older),
// c.txt target-only.
class FilledGrid : public testing::Test {
protected:
    // Row 1 pairs the second source entry with the first target entry, both named b.txt.
    // finishAppending has to come last; after it the empty row that a new grid starts with is
    // gone.
    void SetUp() override {
        grid.appendSourceOnly(source.at(0));
        grid.appendPaired(source.at(1), target.at(0));
        grid.appendTargetOnly(target.at(1));
        grid.finishAppending();
    }
    DirectoryList source = MakeList({{"a.txt", Older, 5}, {"b.txt", Older, 12345}});
    DirectoryList target = MakeList({{"b.txt", Newer, 1}, {"c.txt", Newer, 0}});
    ComparisonGrid grid;
};

TEST(ComparisonGridTest, StartsAsOneEmptyRow) {
    const ComparisonGrid grid;
    EXPECT_EQ(grid.rowCount(), 1);
    ExpectAllCellsEmpty(grid);
    EXPECT_EQ(grid.currentRow(), 0);
    EXPECT_EQ(grid.currentColumn(), 0);
}

TEST(ComparisonGridTest, RowCountNeverFallsBelowOne) {
    ComparisonGrid grid;
    for (const int count : {0, -1, -32768}) {
        // Growing to five rows first means that each count really has to shrink the grid.
        grid.setRowCount(5);
        grid.setRowCount(count);
        EXPECT_EQ(grid.rowCount(), 1) << count;
    }
}

TEST(ComparisonGridTest, AddedRowsStartEmptyAndDroppedRowsAreGone) {
    const DirectoryList list = MakeList({{"a.txt"}, {"b.txt"}});
    ComparisonGrid grid;
    grid.appendSourceOnly(list.at(0));
    grid.appendSourceOnly(list.at(1));
    grid.finishAppending();
    // Dropping to one row must discard b.txt for good, so growing to four afterwards gives three
    // empty rows and not its old cells.
    grid.setRowCount(1);
    grid.setRowCount(4);
    EXPECT_EQ(GridRows(grid), (std::vector<std::string>{"a.txt|-", "|", "|", "|"}));
}

TEST(ComparisonGridTest, AppendingNothingLeavesOneEmptyRow) {
    ComparisonGrid grid;
    grid.finishAppending();
    EXPECT_EQ(grid.rowCount(), 1);
    ExpectAllCellsEmpty(grid);
}

// The first finishAppending has already removed the empty starting row. The second must not remove
// a.txt as though it were that row.
TEST(ComparisonGridTest, AppendingToAGridWithoutItsEmptyRowLosesNoRow) {
    const DirectoryList list = MakeList({{"a.txt"}, {"b.txt"}});
    ComparisonGrid grid;
    grid.appendSourceOnly(list.at(0));
    grid.finishAppending();
    grid.appendSourceOnly(list.at(1));
    grid.finishAppending();
    EXPECT_EQ(GridRows(grid), (std::vector<std::string>{"a.txt|-", "b.txt|-"}));
}

TEST_F(FilledGrid, HoldsTheAppendedRowsInOrderWithNoEmptyRowAfter) {
    EXPECT_EQ(GridRows(grid), (std::vector<std::string>{"a.txt|-", "b.txt|b.txt", "-|c.txt"}));
}

// A line holds name, size, date and time in fixed columns, with 14:05:30 shown as 2:05pm and the
// seconds dropped. A side without a file holds one blank, whereas a mark that was never set has an
// empty text.
TEST_F(FilledGrid, CellTextsAreTheLinesTheBlankAndTheEmptyMarks) {
    EXPECT_EQ(grid.text(SourceLine, 0), " a.txt                 5   7/03/95   2:05pm ");
    EXPECT_EQ(grid.text(TargetLine, 0), " ");
    EXPECT_EQ(grid.text(SourceLine, 2), " ");
    EXPECT_EQ(grid.text(TargetLine, 1), " b.txt                 1  12/31/99  12:00pm ");
    for (int row = 0; row < grid.rowCount(); ++row) {
        EXPECT_EQ(grid.text(SourceMark, row), "");
        EXPECT_EQ(grid.text(TargetMark, row), "");
    }
}

// Rows 0 and 2 show files that have a date, yet their stamp is 0: the grid gives stamps for rows
// with a file on both sides.
TEST_F(FilledGrid, StampsOnlyOnTheLineCellsOfPairedRows) {
    EXPECT_EQ(grid.stamp(SourceLine, 1), Older);
    EXPECT_EQ(grid.stamp(TargetLine, 1), Newer);
    EXPECT_EQ(grid.stamp(SourceMark, 1), 0u);
    EXPECT_EQ(grid.stamp(TargetMark, 1), 0u);
    for (const int row : {0, 2}) {
        EXPECT_EQ(grid.stamp(SourceLine, row), 0u);
        EXPECT_EQ(grid.stamp(TargetLine, row), 0u);
    }
}

TEST_F(FilledGrid, MarkingIsTheCheckMarkCharacterAndKeepsTheStamps) {
    grid.setCell(SourceMark, 1, {CellKind::Check});
    EXPECT_EQ(grid.text(SourceMark, 1), "\xC3\xBC");
    EXPECT_EQ(ComparisonGrid::CheckMarkText, "\xC3\xBC");
    EXPECT_TRUE(grid.isMarked(1));
    EXPECT_EQ(grid.stamp(SourceLine, 1), Older);
    EXPECT_EQ(grid.stamp(TargetLine, 1), Newer);
    // Taking a mark away sets it to Blank, which reads as one space and not as the empty text of a
    // mark never set. isMarked is false for it.
    grid.setCell(SourceMark, 1, {CellKind::Blank});
    EXPECT_EQ(grid.text(SourceMark, 1), " ");
    EXPECT_FALSE(grid.isMarked(1));
}

TEST_F(FilledGrid, EmptyingKeepsTheRowCountAndEveryStampGoes) {
    grid.setCell(SourceMark, 0, {CellKind::Check});
    grid.emptyAllCells();
    EXPECT_EQ(grid.rowCount(), 3);
    ExpectAllCellsEmpty(grid);
    EXPECT_EQ(grid.stamp(SourceLine, 1), 0u);
}

TEST_F(FilledGrid, ColumnsReadAndReplaceAsWholeLists) {
    grid.setCell(SourceMark, 0, {CellKind::Check});
    // Both columns are copied out before either is set, because setting the source lines
    // overwrites cells that the target column needs afterwards.
    const std::vector<GridCell> sourceLines = grid.column(SourceLine);
    const std::vector<GridCell> targetLines = grid.column(TargetLine);
    ASSERT_EQ(sourceLines.size(), 3u);
    grid.setColumn(SourceLine, targetLines);
    grid.setColumn(TargetLine, sourceLines);
    EXPECT_EQ(GridRows(grid), (std::vector<std::string>{"-|a.txt", "b.txt|b.txt", "c.txt|-"}));
    // Stamps travel with their cells, so the source line of row 1 now gives the time of the
    // target's b.txt.
    EXPECT_EQ(grid.stamp(SourceLine, 1), Newer);
    EXPECT_EQ(grid.column(SourceMark)[0].kind, CellKind::Check);
}

// One cell is given for three rows. Row 0 loses its source file and becomes -|-, while rows 1 and
// 2 keep theirs.
TEST_F(FilledGrid, AShorterColumnListLeavesTheRowsBeyondIt) {
    grid.setColumn(SourceLine, {GridCell{CellKind::Blank}});
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(GridRows(grid), (std::vector<std::string>{"-|-", "b.txt|b.txt", "-|c.txt"}));
}

// This grid has columns 0 to 3 and rows 0 to 2, so the positions tried lie just outside. Inside
// it, a Check does not fit a line column, a File does not fit a mark column, and a File needs an
// entry. The last check shows that the refused calls left row 0 as it was.
TEST_F(FilledGrid, CellsOutsideTheGridOrValuesNotFittingTheColumnThrow) {
    EXPECT_THROW(grid.cell(4, 0), std::out_of_range);
    EXPECT_THROW(grid.cell(-1, 0), std::out_of_range);
    EXPECT_THROW(grid.text(0, 3), std::out_of_range);
    EXPECT_THROW(grid.stamp(1, -1), std::out_of_range);
    EXPECT_THROW(grid.setCell(0, 3, {CellKind::Check}), std::out_of_range);
    EXPECT_THROW(grid.setCell(SourceLine, 0, {CellKind::Check}), std::invalid_argument);
    EXPECT_THROW(grid.setCell(SourceMark, 0, {CellKind::File, &source.at(0)}),
                 std::invalid_argument);
    EXPECT_THROW(grid.setCell(SourceLine, 0, {CellKind::File, nullptr}), std::invalid_argument);
    EXPECT_EQ(GridRows(grid).front(), "a.txt|-");
}

TEST(ComparisonGridTest, KeepsTheEntriesItShowsAfterTheListsAreRefilled) {
    DirectoryList source = MakeList({{"kept.txt", Older, 7}});
    DirectoryList target = MakeList({});
    ComparisonGrid grid;
    MatchAllFiles(source, target, grid);
    // Clearing and refilling the list gives up the entries the grid was filled from, so the text
    // read below must come from something the grid itself keeps alive.
    source.clear();
    source.assign({MakeEntry({"other.txt"})});
    EXPECT_EQ(grid.text(SourceLine, 0), " kept.txt              7   7/03/95   2:05pm ");
}

// The default widths already fit 4294967295, a size of ten digits. Name and size widths are found
// separately over both lists: 27 from the long name in one and 14 from the digits of
// 12345678901234 in the other. The accented name takes 18 bytes but 14 columns, which shows that
// the width counts columns.
TEST(ComparisonGridTest, WidthsFitTheLongestNameAndTheLargestSizeOfBothLists) {
    const DirectoryList small = MakeList({{"a.txt", 0, 4294967295u}});
    EXPECT_EQ(WidthsFor(small, small), LineWidths{});
    const DirectoryList longName = MakeList({{"a-rather-long-file-name.txt", 0, 1}});
    const DirectoryList bigFile = MakeList({{"b", 0, 12345678901234u}});
    const LineWidths widths = WidthsFor(longName, bigFile);
    EXPECT_EQ(widths.name, 27);
    EXPECT_EQ(widths.size, 14);
    const DirectoryList accented = MakeList({{"\xC3\xA9t\xC3\xA9-r\xC3\xA9sum\xC3\xA9.txt"}});
    EXPECT_EQ(WidthsFor(accented, small).name, 14);
}

// The short name b must be padded to the width that the long name needs, so both lines come out
// equally long. Comparing bytes with widths().line() works here because the names are plain ASCII.
TEST(ComparisonGridTest, LinesUseTheGridsWidths) {
    const DirectoryList source =
        MakeList({{"a-rather-long-file-name.txt", Older, 1}, {"b", Older, 2}});
    ComparisonGrid grid;
    grid.setWidths(WidthsFor(source, source));
    MatchAllFiles(source, DirectoryList{}, grid);
    EXPECT_EQ(grid.text(SourceLine, 0).size(), grid.text(SourceLine, 1).size());
    EXPECT_EQ(static_cast<int>(grid.text(SourceLine, 1).size()), grid.widths().line());
}

} // namespace
