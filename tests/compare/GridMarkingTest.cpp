/*
 * Checks what toggling, the Space and arrow keys, Mark All, UnMark All and Swap do to a
 * ComparisonGrid. GridBuilder appends rows of chosen kinds and owns the entries behind them, then
 * SetMark and Mark write and read single cells. Toggling and the keys work from the grid's current
 * row and column, so tests set these before the call where the starting cell matters. Where other
 * cells must stay as they were, two Snapshots are compared, which hold the cells with their stamps
 * but not the current position.
 */
#include "compare/GridMarking.h"

#include "listing/FileStamp.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string>
#include <vector>

namespace {

// Plain numbers, because they serve both as the grid's column arguments and as indexes into a
// Snapshot row.
constexpr int SourceMark = static_cast<int>(GridColumn::SourceMark);
constexpr int SourceLine = static_cast<int>(GridColumn::SourceLine);
constexpr int TargetMark = static_cast<int>(GridColumn::TargetMark);
constexpr int TargetLine = static_cast<int>(GridColumn::TargetLine);

// The packed values must keep the order of the times, since the swap test compares them with
// EXPECT_GT.
constexpr FileStamp Older = PackFileStamp(1995, 7, 3, 14, 5, 30);
constexpr FileStamp Newer = PackFileStamp(2003, 11, 28, 0, 7, 0);

// The kinds of row a merge appends, and the one empty row of an empty grid.
enum class RowKind { SourceOnly, TargetOnly, PairedEqual, PairedNewerTarget, Empty };

// A grid whose rows are appended as a merge would, over entries it owns.
class GridBuilder {
public:
    // finishAppending runs once, after the last row. For a list holding just RowKind::Empty no row
    // is appended, and the grid keeps the one empty row it started with.
    explicit GridBuilder(const std::vector<RowKind>& kinds) {
        for (const RowKind kind : kinds)
            append(kind);
        grid.finishAppending();
    }

    ComparisonGrid grid;

private:
    // Name and size come from the number of entries made so far, which keeps the entries apart:
    // the first is file0.txt with size 0, the second file1.txt with size 1. The returned reference
    // stays valid as long as the builder lives.
    const DirEntry& entry(FileStamp stamp) {
        DirEntry e;
        e.name = "file" + std::to_string(entries_.size()) + ".txt";
        e.size = entries_.size();
        e.stamp = stamp;
        return entries_.emplace_back(std::move(e));
    }

    void append(RowKind kind) {
        switch (kind) {
        case RowKind::SourceOnly:
            grid.appendSourceOnly(entry(Older));
            return;
        case RowKind::TargetOnly:
            grid.appendTargetOnly(entry(Older));
            return;
        case RowKind::PairedEqual:
            // The two halves get different names, and C++ does not fix which argument is evaluated
            // first, so a test must not rely on which half is file0.txt. The stamps are certain,
            // as each is passed for its own side.
            grid.appendPaired(entry(Older), entry(Older));
            return;
        case RowKind::PairedNewerTarget:
            grid.appendPaired(entry(Older), entry(Newer));
            return;
        case RowKind::Empty:
            return;
        }
    }

    std::deque<DirEntry> entries_; // a deque keeps the entries where the grid points
};

// Passes no entry, so it suits Check, Blank and Empty; a File cell needs one.
void SetMark(ComparisonGrid& grid, int col, int row, CellKind kind) {
    grid.setCell(col, row, {kind, nullptr});
}

CellKind Mark(const ComparisonGrid& grid, int col, int row) {
    return grid.cell(col, row).kind;
}

// Every cell with its stamp, to compare whole grid states.
struct CellState {
    GridCell cell;
    FileStamp stamp;
    // Compares both members, so an unchanged cell whose stamp differs still counts as a change.
    bool operator==(const CellState&) const = default;
};

// Copies the cells out, so a snapshot taken before a call is not touched by it. The inner array
// has four places and is filled up to ColumnCount, so the two must agree.
std::vector<std::array<CellState, 4>> Snapshot(const ComparisonGrid& grid) {
    std::vector<std::array<CellState, 4>> rows;
    for (int row = 0; row < grid.rowCount(); ++row) {
        std::array<CellState, 4> cells;
        for (int col = 0; col < ComparisonGrid::ColumnCount; ++col)
            cells[static_cast<std::size_t>(col)] = {grid.cell(col, row), grid.stamp(col, row)};
        rows.push_back(cells);
    }
    return rows;
}

// ---------------------------------------------------------------------------
// Toggling the current row's source mark (double click, and Space)

struct ToggleCase {
    std::string name;
    RowKind row;
    CellKind before;
    CellKind after;
};

class ToggleCurrentMarkTest : public testing::TestWithParam<ToggleCase> {};

TEST_P(ToggleCurrentMarkTest, SetsTheSourceMarkOnlyWhereASourceFileStands) {
    const ToggleCase& c = GetParam();
    GridBuilder built({c.row});
    ComparisonGrid& grid = built.grid;
    // The starting mark is written directly, which also allows states that toggling would not
    // produce, such as a Blank on a target-only row.
    SetMark(grid, SourceMark, 0, c.before);
    SetMark(grid, TargetMark, 0, CellKind::Empty);

    ToggleCurrentMark(grid);

    EXPECT_EQ(Mark(grid, SourceMark, 0), c.after);
    EXPECT_EQ(Mark(grid, TargetMark, 0), CellKind::Empty);
}

// Toggling goes from Empty to Check, then to Blank, then to Check again, and never back to Empty.
// A row without a source file keeps the mark it had, even a Blank one.
INSTANTIATE_TEST_SUITE_P(
    Rows, ToggleCurrentMarkTest,
    testing::Values(
        ToggleCase{"SourceOnlyUnmarkedGetsCheck", RowKind::SourceOnly, CellKind::Empty,
                   CellKind::Check},
        ToggleCase{"SourceOnlyCheckedBecomesBlankNotEmpty", RowKind::SourceOnly, CellKind::Check,
                   CellKind::Blank},
        ToggleCase{"BlankMarkGetsCheckAgain", RowKind::SourceOnly, CellKind::Blank,
                   CellKind::Check},
        ToggleCase{"PairedEqualStampsToggles", RowKind::PairedEqual, CellKind::Empty,
                   CellKind::Check},
        ToggleCase{"PairedNewerTargetToggles", RowKind::PairedNewerTarget, CellKind::Check,
                   CellKind::Blank},
        ToggleCase{"TargetOnlyStaysUnmarked", RowKind::TargetOnly, CellKind::Empty,
                   CellKind::Empty},
        ToggleCase{"TargetOnlyKeepsBlank", RowKind::TargetOnly, CellKind::Blank, CellKind::Blank},
        ToggleCase{"EmptyGridStaysEmpty", RowKind::Empty, CellKind::Empty, CellKind::Empty}),
    [](const auto& info) { return info.param.name; });

TEST(ToggleCurrentMarkTest, ActsOnTheCurrentRowOnly) {
    GridBuilder built({RowKind::SourceOnly, RowKind::SourceOnly, RowKind::SourceOnly});
    ComparisonGrid& grid = built.grid;
    grid.setCurrentRow(1);
    // With the target line as the current column, the check below shows that the mark still goes
    // to the source side and that the current cell stays put.
    grid.setCurrentColumn(TargetLine);

    ToggleCurrentMark(grid);

    EXPECT_EQ(Mark(grid, SourceMark, 0), CellKind::Empty);
    EXPECT_EQ(Mark(grid, SourceMark, 1), CellKind::Check);
    EXPECT_EQ(Mark(grid, SourceMark, 2), CellKind::Empty);
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.currentColumn(), TargetLine);
}

// ---------------------------------------------------------------------------
// Space: toggle, then one row up (Shift alone) or down (any other shift state)

struct SpaceCase {
    std::string name;
    // Every row is source-only, so the toggle always has a file to mark and the starting row must
    // end with a Check.
    int rows;
    int startRow;
    KeyShift shift;
    int endRow;
};

class SpaceKeyTest : public testing::TestWithParam<SpaceCase> {};

TEST_P(SpaceKeyTest, TogglesThenMovesOneRowWithinTheGrid) {
    const SpaceCase& c = GetParam();
    GridBuilder built(std::vector<RowKind>(static_cast<std::size_t>(c.rows), RowKind::SourceOnly));
    ComparisonGrid& grid = built.grid;
    grid.setCurrentRow(c.startRow);
    grid.setCurrentColumn(SourceLine);

    HandleGridKey(grid, GridKey::Space, c.shift);

    // The mark is looked for on the starting row, which shows that the toggle comes before the
    // move.
    EXPECT_EQ(Mark(grid, SourceMark, c.startRow), CellKind::Check);
    EXPECT_EQ(grid.currentRow(), c.endRow);
    EXPECT_EQ(grid.currentColumn(), SourceLine);
}

// The move stops at the ends and does not wrap: in three rows, going down from row 2 stays on 2
// and going up from row 0 stays on 0. In a grid of one row both limits apply at once.
INSTANTIATE_TEST_SUITE_P(
    ShiftStates, SpaceKeyTest,
    testing::Values(SpaceCase{"NoShiftMovesDown", 3, 1, KeyShift::None, 2},
                    SpaceCase{"ShiftMovesUp", 3, 1, KeyShift::Shift, 0},
                    SpaceCase{"CtrlMovesDown", 3, 1, KeyShift::Ctrl, 2},
                    SpaceCase{"AltMovesDown", 3, 1, KeyShift::Alt, 2},
                    SpaceCase{"ShiftCtrlMovesDown", 3, 1, KeyShift::ShiftCtrl, 2},
                    SpaceCase{"OtherShiftMovesDown", 3, 1, KeyShift::Other, 2},
                    SpaceCase{"ShiftOnFirstRowStays", 3, 0, KeyShift::Shift, 0},
                    SpaceCase{"NoShiftOnFirstRowMovesDown", 3, 0, KeyShift::None, 1},
                    SpaceCase{"NoShiftOnLastRowStays", 3, 2, KeyShift::None, 2},
                    SpaceCase{"CtrlOnLastRowStays", 3, 2, KeyShift::Ctrl, 2},
                    SpaceCase{"ShiftOnLastRowMovesUp", 3, 2, KeyShift::Shift, 1},
                    SpaceCase{"SingleRowStaysEitherWay", 1, 0, KeyShift::None, 0},
                    SpaceCase{"SingleRowStaysWithShift", 1, 0, KeyShift::Shift, 0}),
    [](const auto& info) { return info.param.name; });

// Row 0 has no source file, so the toggle leaves it alone, but the move to row 1 still happens.
// Row 1 must stay unmarked as well: were the move to come first, its source file would get the
// mark.
TEST(SpaceKeyTest, MovesOnEvenWhenNoMarkChanges) {
    GridBuilder built({RowKind::TargetOnly, RowKind::SourceOnly});
    ComparisonGrid& grid = built.grid;

    HandleGridKey(grid, GridKey::Space, KeyShift::None);

    EXPECT_EQ(Mark(grid, SourceMark, 0), CellKind::Empty);
    EXPECT_EQ(Mark(grid, SourceMark, 1), CellKind::Empty);
    EXPECT_EQ(grid.currentRow(), 1);
}

// ---------------------------------------------------------------------------
// Left and Right step onto the hidden column 2 so that the view's own move
// lands beyond it; the shift state plays no part.

struct ArrowCase {
    std::string name;
    GridKey key;
    int startColumn;
    int endColumn;
};

class ArrowKeyTest : public testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowKeyTest, StepsOntoColumnTwoOnlyFromTheListingColumnBesideIt) {
    const ArrowCase& c = GetParam();
    for (const KeyShift shift : {KeyShift::None, KeyShift::Shift, KeyShift::Ctrl}) {
        // Each shift state gets a fresh grid, because the key changes the current column and would
        // spoil the start of the next round.
        GridBuilder built({RowKind::PairedEqual, RowKind::PairedEqual});
        ComparisonGrid& grid = built.grid;
        grid.setCurrentRow(1);
        grid.setCurrentColumn(c.startColumn);
        // A snapshot does not hold the current cell, so the column and the row are checked
        // separately below.
        const auto before = Snapshot(grid);

        HandleGridKey(grid, c.key, shift);

        EXPECT_EQ(grid.currentColumn(), c.endColumn);
        EXPECT_EQ(grid.currentRow(), 1);
        EXPECT_EQ(Snapshot(grid), before) << "no cell changes";
    }
}

// Two cases move, both to TargetMark: Left from the target line and Right from the source line,
// the columns on either side of it. In the other cases the current column stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Columns, ArrowKeyTest,
    testing::Values(ArrowCase{"LeftFromTargetLine", GridKey::Left, TargetLine, TargetMark},
                    ArrowCase{"LeftFromSourceLine", GridKey::Left, SourceLine, SourceLine},
                    ArrowCase{"LeftFromSourceMark", GridKey::Left, SourceMark, SourceMark},
                    ArrowCase{"RightFromSourceLine", GridKey::Right, SourceLine, TargetMark},
                    ArrowCase{"RightFromSourceMark", GridKey::Right, SourceMark, SourceMark},
                    ArrowCase{"RightFromTargetLine", GridKey::Right, TargetLine, TargetLine},
                    ArrowCase{"OtherKeyInSourceLine", GridKey::Other, SourceLine, SourceLine},
                    ArrowCase{"OtherKeyInTargetLine", GridKey::Other, TargetLine, TargetLine}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Mark All and UnMark All

class MarkAllTest : public testing::Test {
protected:
    // Row 0 source-only, 1 target-only, 2 paired equal, 3 paired newer target;
    // rows 2 and 3 carry marks from before, row 1 a target mark.
    void SetUp() override {
        // The earlier marks cover both a Blank and a Check in each mark column, so a test can tell
        // setting a mark from toggling it and see whether the target marks were touched.
        SetMark(grid, SourceMark, 2, CellKind::Blank);
        SetMark(grid, SourceMark, 3, CellKind::Check);
        SetMark(grid, TargetMark, 1, CellKind::Check);
        SetMark(grid, TargetMark, 3, CellKind::Blank);
    }
    GridBuilder built{{RowKind::SourceOnly, RowKind::TargetOnly, RowKind::PairedEqual,
                       RowKind::PairedNewerTarget}};
    // Refers into built, so built has to be declared first to exist when this is bound.
    ComparisonGrid& grid = built.grid;
};

// Marking sets and does not toggle: the Blank of row 2 becomes a Check, and the Check of row 3
// stays one. Row 1 has no source file and gets no mark.
TEST_F(MarkAllTest, MarksEveryRowWithASourceFileAndLeavesColumnTwo) {
    MarkAll(grid);

    EXPECT_EQ(Mark(grid, SourceMark, 0), CellKind::Check);
    EXPECT_EQ(Mark(grid, SourceMark, 1), CellKind::Empty);
    EXPECT_EQ(Mark(grid, SourceMark, 2), CellKind::Check);
    EXPECT_EQ(Mark(grid, SourceMark, 3), CellKind::Check);
    EXPECT_EQ(Mark(grid, TargetMark, 1), CellKind::Check);
    EXPECT_EQ(Mark(grid, TargetMark, 3), CellKind::Blank);
}

// Unmarking gives Empty and not the Blank that toggling leaves, whatever the mark was before.
TEST_F(MarkAllTest, UnMarkAllEmptiesBothMarkColumns) {
    MarkAll(grid);
    UnMarkAll(grid);

    for (int row = 0; row < grid.rowCount(); ++row) {
        EXPECT_EQ(Mark(grid, SourceMark, row), CellKind::Empty) << row;
        EXPECT_EQ(Mark(grid, TargetMark, row), CellKind::Empty) << row;
        // This holds for row 1 too, although it has no source file: its source line is Blank,
        // which is a different kind from Empty.
        EXPECT_NE(Mark(grid, SourceLine, row), CellKind::Empty) << "lines stay";
    }
}

// SetUp gave row 3 a Check, which a toggle alone would turn into a Blank. A Check at the end
// therefore shows that UnMarkAll really set the mark back to Empty.
TEST_F(MarkAllTest, ToggleAfterUnMarkAllGoesFromEmptyToCheck) {
    UnMarkAll(grid);
    grid.setCurrentRow(3);

    ToggleCurrentMark(grid);

    EXPECT_EQ(Mark(grid, SourceMark, 3), CellKind::Check);
}

TEST(MarkAllEmptyGridTest, TheSingleEmptyRowStaysEmpty) {
    ComparisonGrid grid;
    MarkAll(grid);
    EXPECT_EQ(Mark(grid, SourceMark, 0), CellKind::Empty);
    UnMarkAll(grid);
    // Comparing with a grid just made covers the lines and stamps as well as the marks.
    EXPECT_EQ(Snapshot(grid), Snapshot(ComparisonGrid{}));
}

// ---------------------------------------------------------------------------
// Swap of the two halves of every row

class SwapTest : public testing::Test {
protected:
    // Marks stand on the source side in rows 0 and 2 and on the target side in row 3, so an
    // exchange shows in both directions. The current cell is moved away from row 0 and column 0,
    // where a reset would go unseen.
    void SetUp() override {
        SetMark(grid, SourceMark, 0, CellKind::Check);
        SetMark(grid, SourceMark, 2, CellKind::Blank);
        SetMark(grid, TargetMark, 3, CellKind::Check);
        grid.setCurrentRow(2);
        grid.setCurrentColumn(TargetLine);
    }
    GridBuilder built{{RowKind::SourceOnly, RowKind::TargetOnly, RowKind::PairedEqual,
                       RowKind::PairedNewerTarget}};
    ComparisonGrid& grid = built.grid;
};

TEST_F(SwapTest, ExchangesMarksLinesAndStampsWithinEachRow) {
    // The swap works in place, so the old state has to be copied before the call.
    const auto before = Snapshot(grid);

    SwapGridSides(grid);

    const auto after = Snapshot(grid);
    ASSERT_EQ(after.size(), before.size());
    // Comparing whole cell states checks kind, entry and stamp together, so a line that moved
    // without its stamp would fail here.
    for (std::size_t row = 0; row < before.size(); ++row) {
        EXPECT_EQ(after[row][SourceMark], before[row][TargetMark]) << row;
        EXPECT_EQ(after[row][TargetMark], before[row][SourceMark]) << row;
        EXPECT_EQ(after[row][SourceLine], before[row][TargetLine]) << row;
        EXPECT_EQ(after[row][TargetLine], before[row][SourceLine]) << row;
    }
    // Row 3 began with the older file as source and the newer one as target, so after the swap the
    // source stamp must be the greater.
    EXPECT_GT(grid.stamp(SourceLine, 3), grid.stamp(TargetLine, 3)) << "the newer file moved";
}

TEST_F(SwapTest, LeavesRowCountAndCurrentCell) {
    SwapGridSides(grid);
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(grid.currentColumn(), TargetLine);
}

// Swapping is its own inverse, down to the difference between an Empty and a Blank mark, so the
// user can go back and forth without losing marks.
TEST_F(SwapTest, SecondSwapRestoresTheFirstStateExactly) {
    const auto before = Snapshot(grid);
    SwapGridSides(grid);
    SwapGridSides(grid);
    EXPECT_EQ(Snapshot(grid), before);
}

TEST_F(SwapTest, MarkMadeBetweenSwapsWaitsInColumnTwo) {
    SwapGridSides(grid);
    grid.setCurrentRow(1); // the former target-only row now has a source file
    // Row 1 began with no marks. After the first swap its file stands on the source side and gets
    // the Check there; the second swap carries file and Check back to the target side, while the
    // marks from SetUp return to their own columns.
    ToggleCurrentMark(grid);
    SwapGridSides(grid);

    EXPECT_EQ(Mark(grid, TargetMark, 1), CellKind::Check);
    EXPECT_EQ(Mark(grid, SourceMark, 1), CellKind::Empty);
    EXPECT_EQ(Mark(grid, SourceMark, 0), CellKind::Check) << "the earlier mark is back";
    EXPECT_EQ(Mark(grid, SourceMark, 2), CellKind::Blank);
    EXPECT_EQ(Mark(grid, TargetMark, 3), CellKind::Check);
}

// Two equal empty halves are exchanged here, so the result must match a grid just made, with no
// file, stamp or extra row appearing.
TEST(SwapEmptyGridTest, TheSingleEmptyRowStaysEmpty) {
    ComparisonGrid grid;
    SwapGridSides(grid);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(Snapshot(grid), Snapshot(ComparisonGrid{}));
}

} // namespace
