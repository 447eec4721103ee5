/*
 * Compares ParallelStableSort with std::stable_sort on the same items, over a range of sizes,
 * thread counts and numbers of ties, and on input that is already sorted or reversed.
 */
#include "listing/ParallelStableSort.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

struct Item {
    int key = 0;
    int order = 0; // place before sorting, to see that ties keep it
    // Compares order as well as key, so two tied items that changed places make the vectors
    // unequal.
    bool operator==(const Item&) const = default;
};

// Must look at the key alone; if order took part there would be no ties, and stability would go
// untested.
bool keyLess(const Item& a, const Item& b) {
    return a.key < b.key;
}

struct SortCase {
    const char* label;
    std::size_t size;
    unsigned threads;
    int distinctKeys; // few keys: many ties
};

class ParallelStableSortTest : public testing::TestWithParam<SortCase> {};

TEST_P(ParallelStableSortTest, GivesWhatStableSortGives) {
    // A fixed seed gives the same items on every run, so a failure can be repeated.
    std::mt19937 random(12345);
    std::vector<Item> items(GetParam().size);
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = {static_cast<int>(random() % GetParam().distinctKeys), static_cast<int>(i)};
    std::vector<Item> expected = items;
    std::stable_sort(expected.begin(), expected.end(), keyLess);
    ParallelStableSort(items, keyLess, GetParam().threads);
    EXPECT_EQ(items, expected);
}

// distinctKeys is a divisor and must not be 0; with 1 every key is 0 and the input must come back
// unchanged. 30011 over 5 threads and 65537 over 8 leave a remainder of one.
INSTANTIATE_TEST_SUITE_P(Sizes, ParallelStableSortTest,
                         testing::Values(SortCase{"Empty", 0, 8, 10}, SortCase{"One", 1, 8, 10},
                                         SortCase{"TooSmallToSplit", 5000, 8, 100},
                                         SortCase{"TwoRuns", 10000, 2, 1000},
                                         SortCase{"ThreeRunsOneLeftOver", 20001, 3, 50},
                                         SortCase{"FiveRuns", 30011, 5, 7},
                                         SortCase{"EightRunsAllTies", 50000, 8, 1},
                                         SortCase{"EightRunsDistinct", 65537, 8, 1 << 30},
                                         SortCase{"OneThread", 20000, 1, 100}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ParallelStableSort, SortedAndReversedInput) {
    for (const bool reversed : {false, true}) {
        std::vector<Item> items(40000);
        // Sorted input holds ties in threes, 0 0 0 1 1 1; reversed input falls from 40000 to 1
        // without ties.
        for (int i = 0; i < 40000; ++i)
            items[static_cast<std::size_t>(i)] = {reversed ? 40000 - i : i / 3, i};
        std::vector<Item> expected = items;
        std::stable_sort(expected.begin(), expected.end(), keyLess);
        ParallelStableSort(items, keyLess, 6);
        EXPECT_EQ(items, expected) << (reversed ? "reversed" : "sorted");
    }
}

} // namespace
