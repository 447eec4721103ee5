/*
 * Checks that RunMatchPass replaces what a grid held before, returns the file counts and resets
 * the cursor. The parameterized test starts from a grid with old rows, a mark and a moved cursor;
 * the empty-list tests look at the one-row result and the column widths.
 */
#include "compare/MatchPass.h"

#include "Entries.h"
#include "GridRows.h"
#include "listing/FileStamp.h"

#include <gtest/gtest.h>

namespace {

constexpr FileStamp S1 = PackFileStamp(2001, 2, 3, 4, 5, 6);

struct PassCase {
    const char* name;
    MatchMode view;
    std::vector<std::string> rows;
    MatchCounts counts;
};

void PrintTo(const PassCase& c, std::ostream* os) {
    *os << c.name;
}

class MatchPassTest : public testing::TestWithParam<PassCase> {
protected:
    // Only b.txt is on both sides, with equal stamps, so each of the three views gives other rows.
    DirectoryList source = MakeList({{"a.txt", S1}, {"b.txt", S1}});
    DirectoryList target = MakeList({{"b.txt", S1}, {"c.txt", S1}, {"d.txt", S1}});
};

TEST_P(MatchPassTest, RebuildsTheGridAndCountsTheFilesShown) {
    const PassCase& c = GetParam();
    ComparisonGrid grid;
    // Nine rows are more than any view here yields, so a leftover row would show in GridRows.
    grid.setRowCount(9);
    grid.setCell(0, 0, {CellKind::Check});
    grid.setCurrentRow(7);
    grid.setCurrentColumn(3);
    const MatchCounts counts = RunMatchPass(c.view, source, target, grid);
    EXPECT_EQ(GridRows(grid), c.rows);
    EXPECT_EQ(counts, c.counts);
    // The counts read back from the grid must match those returned.
    EXPECT_EQ(CountFiles(grid), c.counts);
    EXPECT_EQ(grid.currentRow(), 0);
    EXPECT_EQ(grid.currentColumn(), 0);
    for (int row = 0; row < grid.rowCount(); ++row)
        EXPECT_FALSE(grid.isMarked(row)) << row;
}

INSTANTIATE_TEST_SUITE_P(
    Views, MatchPassTest,
    testing::Values(
        PassCase{"All", MatchMode::All, {"a.txt|-", "b.txt|b.txt", "-|c.txt", "-|d.txt"}, {2, 3}},
        PassCase{"Different", MatchMode::Different, {"a.txt|-", "-|c.txt", "-|d.txt"}, {1, 2}},
        PassCase{"Alike", MatchMode::Alike, {"b.txt|b.txt"}, {1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MatchPassEmptyTest, BothListsEmptyGiveOneEmptyRowAndNoFiles) {
    ComparisonGrid grid;
    for (const MatchMode view : {MatchMode::All, MatchMode::Different, MatchMode::Alike}) {
        EXPECT_EQ(RunMatchPass(view, DirectoryList{}, DirectoryList{}, grid), (MatchCounts{0, 0}));
        EXPECT_EQ(GridRows(grid), std::vector<std::string>{"|"});
    }
}

TEST(MatchPassEmptyTest, SetsTheWidthsForBothLists) {
    const DirectoryList source = MakeList({{"a-name-of-twenty.txt"}});
    ComparisonGrid grid;
    // This view shows no file, so the width of 20 must come from the list and not from the rows.
    RunMatchPass(MatchMode::Alike, source, DirectoryList{}, grid);
    EXPECT_EQ(grid.widths().name, 20);
}

} // namespace
