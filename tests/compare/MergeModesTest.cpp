/*
 * Runs a table of list pairs through the three merge functions and SidesAgree. Four tests share
 * the table: one compares the rows, one repeats the merge to show that the lists keep no trace of
 * it, one looks at stamps and mark columns, and one ties SidesAgree to the view of differences.
 * Rows are compared as the short text GridRows gives, so a failure shows names.
 */
#include "compare/MergeModes.h"

#include "Entries.h"
#include "GridRows.h"
#include "compare/MatchMode.h"
#include "listing/FileStamp.h"

#include <gtest/gtest.h>

namespace {

constexpr FileStamp S1 = PackFileStamp(1995, 7, 3, 14, 5, 30);
constexpr FileStamp S2 = PackFileStamp(2003, 11, 28, 0, 7, 0);
constexpr FileStamp S3 = PackFileStamp(2003, 11, 28, 0, 7, 2); // S2 but for the seconds
constexpr FileStamp Late = PackFileStamp(2107, 12, 31, 23, 59, 58);

struct MergeCase {
    const char* name;
    std::vector<EntryFields> source;
    std::vector<EntryFields> target;
    MatchMode view;
    std::vector<std::string> rows;
};

// GoogleTest finds this by name and prints the case name instead of the bytes of the struct.
void PrintTo(const MergeCase& c, std::ostream* os) {
    *os << c.name;
}

// Sends a view to its merge function, so that one table can hold cases for all three.
void Merge(MatchMode view, const DirectoryList& source, const DirectoryList& target,
           ComparisonGrid& grid) {
    switch (view) {
    case MatchMode::All:
        return MatchAllFiles(source, target, grid);
    case MatchMode::Different:
        return MatchDifferentFiles(source, target, grid);
    case MatchMode::Alike:
        return MatchAlikeFiles(source, target, grid);
    }
}

const std::vector<EntryFields> ExampleSource = {{"a.txt"}, {"b.txt", S1}, {"d.txt", S2}};
const std::vector<EntryFields> ExampleTarget = {{"b.txt", S1}, {"c.txt"}, {"d.txt", Late}};
const std::vector<EntryFields> Three = {{"x.txt", S1}, {"y.txt", S2}, {"z.txt", S3}};
const std::vector<EntryFields> NoFiles;
// A view with nothing to show still has one row with two empty cells, which GridRows writes as
// "|".
const std::vector<std::string> NoRows = {"|"};

// Order ignores case but pairing does not: B.txt comes after a.txt, while C.TXT and c.txt get a
// row each, the uppercase one first. Sizes play no part, so f.dat with 10 and 99 bytes and equal
// stamps does not count as different. Stamps are compared in full: two seconds apart, or only the
// top bit, is enough for a difference.
const MergeCase Cases[] = {
    {"ExampleAll",
     ExampleSource,
     ExampleTarget,
     MatchMode::All,
     {"a.txt|-", "b.txt|b.txt", "-|c.txt", "d.txt|d.txt"}},
    {"ExampleDifferent",
     ExampleSource,
     ExampleTarget,
     MatchMode::Different,
     {"a.txt|-", "-|c.txt", "d.txt|d.txt"}},
    {"ExampleAlike",
     ExampleSource,
     ExampleTarget,
     MatchMode::Alike,
     {"b.txt|b.txt", "d.txt|d.txt"}},
    {"BothEmptyAll", NoFiles, NoFiles, MatchMode::All, NoRows},
    {"BothEmptyDifferent", NoFiles, NoFiles, MatchMode::Different, NoRows},
    {"BothEmptyAlike", NoFiles, NoFiles, MatchMode::Alike, NoRows},
    {"SourceEmptyAll", NoFiles, Three, MatchMode::All, {"-|x.txt", "-|y.txt", "-|z.txt"}},
    {"SourceEmptyDifferent",
     NoFiles,
     Three,
     MatchMode::Different,
     {"-|x.txt", "-|y.txt", "-|z.txt"}},
    {"SourceEmptyAlike", NoFiles, Three, MatchMode::Alike, NoRows},
    {"TargetEmptyAll", Three, NoFiles, MatchMode::All, {"x.txt|-", "y.txt|-", "z.txt|-"}},
    {"TargetEmptyDifferent",
     Three,
     NoFiles,
     MatchMode::Different,
     {"x.txt|-", "y.txt|-", "z.txt|-"}},
    {"TargetEmptyAlike", Three, NoFiles, MatchMode::Alike, NoRows},
    {"SourceLeftOverAll",
     {{"a"}, {"m"}, {"y"}, {"z"}},
     {{"b"}, {"m"}},
     MatchMode::All,
     {"a|-", "-|b", "m|m", "y|-", "z|-"}},
    {"TargetLeftOverDifferent",
     {{"a"}, {"m"}},
     {{"b"}, {"m", S1}, {"y"}},
     MatchMode::Different,
     {"a|-", "-|b", "m|m", "-|y"}},
    {"EqualStampsOtherSizesAll",
     {{"f.dat", S1, 10}},
     {{"f.dat", S1, 99}},
     MatchMode::All,
     {"f.dat|f.dat"}},
    {"EqualStampsOtherSizesDifferent",
     {{"f.dat", S1, 10}},
     {{"f.dat", S1, 99}},
     MatchMode::Different,
     NoRows},
    {"EqualStampsOtherSizesAlike",
     {{"f.dat", S1, 10}},
     {{"f.dat", S1, 99}},
     MatchMode::Alike,
     {"f.dat|f.dat"}},
    {"StampsDifferInSecondsOnly",
     {{"f.dat", S2}},
     {{"f.dat", S3}},
     MatchMode::Different,
     {"f.dat|f.dat"}},
    {"StampsDifferInTopBitOnly",
     {{"f.dat", 0x00000000u}},
     {{"f.dat", 0x80000000u}},
     MatchMode::Different,
     {"f.dat|f.dat"}},
    {"SameDirectoryAll",
     Three,
     Three,
     MatchMode::All,
     {"x.txt|x.txt", "y.txt|y.txt", "z.txt|z.txt"}},
    {"SameDirectoryDifferent", Three, Three, MatchMode::Different, NoRows},
    {"SameDirectoryAlike",
     Three,
     Three,
     MatchMode::Alike,
     {"x.txt|x.txt", "y.txt|y.txt", "z.txt|z.txt"}},
    {"NamesDifferingInCaseNeverPair",
     {{"Read.me"}},
     {{"read.me"}},
     MatchMode::All,
     {"Read.me|-", "-|read.me"}},
    {"NamesDifferingInCaseAlike", {{"Read.me"}}, {{"read.me"}}, MatchMode::Alike, NoRows},
    {"CaseInsensitiveOrder",
     {{"B.txt"}, {"c.txt"}},
     {{"a.txt"}, {"C.TXT"}},
     MatchMode::All,
     {"-|a.txt", "B.txt|-", "-|C.TXT", "c.txt|-"}},
};

class MergeModesTest : public testing::TestWithParam<MergeCase> {};

TEST_P(MergeModesTest, GivesTheViewsRowsInNameOrder) {
    const MergeCase& c = GetParam();
    const DirectoryList source = MakeList(c.source);
    const DirectoryList target = MakeList(c.target);
    ComparisonGrid grid;
    Merge(c.view, source, target, grid);
    EXPECT_EQ(GridRows(grid), c.rows);
}

TEST_P(MergeModesTest, ChangesNeitherListAndRepeatsItsRows) {
    const MergeCase& c = GetParam();
    const DirectoryList source = MakeList(c.source);
    const DirectoryList target = MakeList(c.target);
    const auto sourceBefore = source.snapshot();
    ComparisonGrid first;
    Merge(c.view, source, target, first);
    ComparisonGrid other;
    // Another view is merged between the two runs, so any position or mark left behind in the
    // lists would change the third merge.
    Merge(MatchMode::All, source, target, other);
    ComparisonGrid again;
    Merge(c.view, source, target, again);
    EXPECT_EQ(GridRows(again), GridRows(first));
    EXPECT_EQ(source.snapshot(), sourceBefore);
    EXPECT_EQ(source.count(), static_cast<int>(c.source.size()));
    EXPECT_EQ(target.count(), static_cast<int>(c.target.size()));
}

TEST_P(MergeModesTest, StampsOnlyPairedRowsAndLeavesMarksEmpty) {
    const MergeCase& c = GetParam();
    const DirectoryList source = MakeList(c.source);
    const DirectoryList target = MakeList(c.target);
    ComparisonGrid grid;
    Merge(c.view, source, target, grid);
    // Columns 0 and 2 are the mark columns and stay empty after a merge; 1 and 3 hold the files.
    for (int row = 0; row < grid.rowCount(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(grid.cell(0, row).kind, CellKind::Empty);
        EXPECT_EQ(grid.cell(2, row).kind, CellKind::Empty);
        if (grid.isPaired(row)) {
            EXPECT_EQ(grid.stamp(1, row), grid.cell(1, row).file->stamp);
            EXPECT_EQ(grid.stamp(3, row), grid.cell(3, row).file->stamp);
        } else {
            // A row with one file keeps stamp 0 on both sides even if that file has a stamp:
            // "-|x.txt" gives 0 although x.txt carries S1.
            EXPECT_EQ(grid.stamp(1, row), 0u);
            EXPECT_EQ(grid.stamp(3, row), 0u);
        }
    }
}

TEST_P(MergeModesTest, SidesAgreeExactlyWhenTheDifferentViewHasNoRows) {
    const MergeCase& c = GetParam();
    const DirectoryList source = MakeList(c.source);
    const DirectoryList target = MakeList(c.target);
    ComparisonGrid different;
    MatchDifferentFiles(source, target, different);
    // The view of the case is not used here, only its lists. A name missing on one side and a pair
    // with unequal stamps both give a row, so a single row of empty cells is what agreement looks
    // like; two empty lists agree as well.
    EXPECT_EQ(SidesAgree(source, target), GridRows(different) == NoRows);
}

INSTANTIATE_TEST_SUITE_P(Views, MergeModesTest, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
