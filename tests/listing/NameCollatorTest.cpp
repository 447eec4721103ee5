/*
 * Checks how file names are turned into sort keys whose plain string order is the listing order.
 * One table covers the step from a POSIX locale name to an ICU one. The other tests build
 * collators for given locales and compare keys for case, accents, alphabet and length, and the
 * last one shares a single collator between threads.
 */
#include "listing/NameCollator.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

struct LocaleCase {
    const char* label;
    const char* posix;
    const char* icu;
};

class LocaleFromPosixTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleFromPosixTest, NamesTheIcuLocale) {
    EXPECT_EQ(NameCollator::localeFromPosix(GetParam().posix), GetParam().icu);
}

// The codeset after "." and the modifier after "@" are both dropped, so "sv_SE.ISO-8859-1@x"
// leaves "sv_SE".
INSTANTIATE_TEST_SUITE_P(Locales, LocaleFromPosixTest,
                         testing::Values(LocaleCase{"C", "C", ""}, LocaleCase{"Posix", "POSIX", ""},
                                         LocaleCase{"CUtf8", "C.UTF-8", ""},
                                         LocaleCase{"Empty", "", ""},
                                         LocaleCase{"Codeset", "de_DE.UTF-8", "de_DE"},
                                         LocaleCase{"Modifier", "de_DE@euro", "de_DE"},
                                         LocaleCase{"Both", "sv_SE.ISO-8859-1@x", "sv_SE"},
                                         LocaleCase{"Plain", "fr_FR", "fr_FR"}),
                         [](const auto& info) { return std::string(info.param.label); });

// Case must not separate two names, accented letters included, but an accent must, and so must a
// missing last letter.
TEST(NameCollator, KeysIgnoreCaseOnly) {
    const NameCollator root("");
    EXPECT_EQ(root.sortKey("READ.ME"), root.sortKey("read.me"));
    EXPECT_EQ(root.sortKey("\xC3\x89T\xC3\x89"), root.sortKey("\xC3\xA9t\xC3\xA9"));
    EXPECT_NE(root.sortKey("ete"), root.sortKey("\xC3\xA9t\xC3\xA9"));
    EXPECT_NE(root.sortKey("a.bat"), root.sortKey("a.ba"));
}

TEST(NameCollator, OrdersNamesAlphabeticallyWhateverTheirCase) {
    const NameCollator root("");
    EXPECT_LT(root.sortKey("A.BAT"), root.sortKey("read.me"));
    EXPECT_LT(root.sortKey("read.me"), root.sortKey("ZETA.DAT"));
    EXPECT_LT(root.sortKey("apple"), root.sortKey("Banana"));
}

TEST(NameCollator, FollowsTheLocale) {
    // Swedish sorts "ä" after "z", German beside "a".
    const std::string apple = "\xC3\xA4pple";
    const NameCollator german("de_DE");
    const NameCollator swedish("sv_SE");
    EXPECT_LT(german.sortKey(apple), german.sortKey("zebra"));
    EXPECT_GT(swedish.sortKey(apple), swedish.sortKey("zebra"));
}

// The names differ only in their 301st character, so a key cut to a fixed buffer size would make
// them equal.
TEST(NameCollator, LongNamesGetWholeKeys) {
    const NameCollator root("");
    const std::string longA(300, 'a');
    EXPECT_LT(root.sortKey(longA + "a"), root.sortKey(longA + "b"));
    EXPECT_EQ(root.sortKey(longA + "B"), root.sortKey(longA + "b"));
}

TEST(NameCollator, GivesTheSameKeysFromSeveralThreads) {
    const NameCollator& collator = NameCollator::user();
    std::vector<std::string> names;
    // 7919 shares no factor with 2000, so the remainders run through 0 to 1999 once each, in
    // scattered order.
    for (int i = 0; i < 2000; ++i)
        names.push_back("Name " + std::to_string(i * 7919 % 2000) + (i % 2 ? ".TXT" : ".txt"));
    std::vector<std::string> expected;
    for (const auto& name : names)
        expected.push_back(collator.sortKey(name));
    // Sized before any thread starts: each thread appends to its own element through a reference,
    // which growing the outer vector would break.
    std::vector<std::vector<std::string>> results(6);
    {
        // The jthreads join when this block ends, so the results are complete before they are read
        // below.
        std::vector<std::jthread> threads;
        for (auto& result : results)
            threads.emplace_back([&] {
                for (const auto& name : names)
                    result.push_back(collator.sortKey(name));
            });
    }
    for (const auto& result : results)
        EXPECT_EQ(result, expected);
}

} // namespace
