/*
 * Checks that DirectoryList keeps entries sorted without repeating a name, and that bulk assign,
 * snapshots and replaceBy agree with adding entries singly. The tests build entries with one
 * helper and mostly compare the resulting order of names, using stamps where the names alone
 * cannot show which entry won.
 */
#include "listing/DirectoryList.h"

#include "ListingFixture.h"
#include "listing/ListingLine.h"
#include "listing/NameCollator.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One static collator makes every key, so the keys of separate entries compare with each other.
// The fields not set here keep the defaults of DirEntry.
DirEntry entry(const std::string& name, FileStamp stamp = 1) {
    static const NameCollator root("");
    DirEntry e;
    e.name = name;
    e.key = root.sortKey(ShownName(name));
    e.stamp = stamp;
    return e;
}

using Names = std::vector<std::string>;
using fixture::names;

TEST(DirectoryList, AddsAtTheSortedPlace) {
    DirectoryList list;
    for (const char* name : {"READ.ME", "A.BAT", "ZETA.DAT"})
        list.add(entry(name));
    EXPECT_EQ(names(list), (Names{"A.BAT", "READ.ME", "ZETA.DAT"}));
}

TEST(DirectoryList, NamesDifferingInCaseAreAdjacentAndDistinct) {
    DirectoryList list;
    for (const char* name : {"b", "readme", "a", "README", "ReadMe", "z"})
        list.add(entry(name));
    EXPECT_EQ(names(list), (Names{"a", "b", "README", "ReadMe", "readme", "z"}));
}

TEST(DirectoryList, SameNameAgainKeepsItsPlaceAndTakesTheNewStamp) {
    DirectoryList list;
    list.add(entry("a", 1));
    list.add(entry("b", 2));
    DirEntry again = entry("a", 9);
    // The size differs so that a stamp update can be told from replacing the whole entry: 9 must
    // arrive, 77 must not.
    again.size = 77;
    list.add(again);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.at(0).name, "a");
    EXPECT_EQ(list.at(0).stamp, 9u);
    EXPECT_EQ(list.at(0).size, 0u);
}

TEST(DirectoryList, AssignGivesWhatAddingOneByOneGives) {
    // Every order of five entries, one name twice with different stamps.
    std::vector<DirEntry> entries = {entry("b", 1), entry("A", 2), entry("a", 3), entry("c", 4),
                                     entry("b", 5)};
    // Must start ascending, because next_permutation returns false on wrapping round to this
    // order; any other start would leave orders untried. The two "b" entries are indexes 0 and 4,
    // so the later one decides the stamp: 5 in this first order, 1 when 4 precedes 0.
    std::vector<int> order = {0, 1, 2, 3, 4};
    do {
        DirectoryList added;
        DirectoryList::Entries shuffled;
        for (const int i : order) {
            added.add(entries[i]);
            shuffled.push_back(entries[i]);
        }
        DirectoryList assigned;
        assigned.assign(shuffled);
        ASSERT_EQ(names(assigned), names(added));
        for (int i = 0; i < added.count(); ++i)
            ASSERT_EQ(assigned.at(i).stamp, added.at(i).stamp) << i;
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(DirectoryList, SnapshotOutlivesClearAddAndAssign) {
    DirectoryList list;
    list.add(entry("a"));
    const auto snapshot = list.snapshot();
    list.add(entry("b"));
    list.clear();
    list.assign({entry("x"), entry("y")});
    ASSERT_EQ(snapshot->size(), 1u);
    EXPECT_EQ((*snapshot)[0].name, "a");
    EXPECT_EQ(names(list), (Names{"x", "y"}));
}

TEST(DirectoryList, ReplaceByTakesTheOtherContentsWithoutTying) {
    DirectoryList source;
    source.add(entry("s1", 5));
    DirectoryList target;
    target.add(entry("t1"));
    target.replaceBy(source);
    // Compares the snapshot handles, not the entries behind them. The changes that follow must
    // then each reach one list only.
    EXPECT_EQ(target.snapshot(), source.snapshot());
    target.add(entry("t2"));
    source.clear();
    EXPECT_EQ(names(target), (Names{"s1", "t2"}));
    EXPECT_EQ(target.at(0).stamp, 5u);
    EXPECT_EQ(source.count(), 0);
}

TEST(DirectoryList, NewListIsEmpty) {
    const DirectoryList list;
    EXPECT_EQ(list.count(), 0);
    EXPECT_TRUE(list.snapshot()->empty());
}

} // namespace
