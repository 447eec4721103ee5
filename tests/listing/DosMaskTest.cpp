/*
 * Pins down what DosMask accepts: a table pairs masks with names and the expected answer, and a
 * last test bounds the work for a mask full of stars. The mask must cover the whole name, ignoring
 * case.
 */
#include "listing/DosMask.h"

#include <gtest/gtest.h>

namespace {

struct MaskCase {
    const char* label;
    const char* mask;
    const char* name;
    bool matches;
};

class DosMaskTest : public testing::TestWithParam<MaskCase> {};

TEST_P(DosMaskTest, Matches) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(DosMask(c.mask).matches(c.name), c.matches);
}

// A final ".*" also accepts a name without a dot, but ".txt" still needs its own. C3 A9 is one
// code point in two bytes, so a single ? must take both; the literal is split after it because the
// following c would be read as another hex digit. For "*ab*ab" on "abababab" the match must reach
// the end, so stopping at the first fit of the last "ab" is not enough.
INSTANTIATE_TEST_SUITE_P(
    Masks, DosMaskTest,
    testing::Values(MaskCase{"StarDotStarMatchesDotted", "*.*", "report.txt", true},
                    MaskCase{"StarDotStarMatchesUndotted", "*.*", "README", true},
                    MaskCase{"StarMatchesAll", "*", "a.b.c", true},
                    MaskCase{"EmptyMatchesNothing", "", "a", false},
                    MaskCase{"ExtensionMatches", "*.txt", "notes.txt", true},
                    MaskCase{"ExtensionIgnoresCase", "*.txt", "NOTES.TxT", true},
                    MaskCase{"ExtensionRejectsOther", "*.txt", "notes.txt.bak", false},
                    MaskCase{"ExtensionNeedsItsDot", "*.txt", "txt", false},
                    MaskCase{"QuestionIsOneCharacter", "a?c", "abc", true},
                    MaskCase{"QuestionNeedsACharacter", "a?c", "ac", false},
                    MaskCase{"QuestionIsOneCodePoint", "a?c",
                             "a\xC3\xA9"
                             "c",
                             true},
                    MaskCase{"DotStarMatchesWithoutDot", "read*.*", "readme", true},
                    MaskCase{"DotStarMatchesWithDot", "read*.*", "readme.now", true},
                    MaskCase{"DotStarStillNeedsThePrefix", "read*.*", "rdme", false},
                    MaskCase{"ExactNameIgnoresCase", "Makefile", "MAKEFILE", true},
                    MaskCase{"NonAsciiFoldsCase", "\xC3\x89T\xC3\x89.*", "\xC3\xA9t\xC3\xA9.txt",
                             true},
                    MaskCase{"InvalidByteMatchesItself", "a\xFF", "a\xFF", true},
                    MaskCase{"InvalidByteMatchesQuestion", "a?", "a\xFF", true},
                    MaskCase{"InvalidByteIsNotALetter", "a\xFF", "a\xFE", false},
                    MaskCase{"SeveralStars", "*a*b*c", "xxaxxbxxc", true},
                    MaskCase{"SeveralStarsBacktrack", "*ab*ab", "abababab", true},
                    MaskCase{"SeveralStarsReject", "*a*b*c", "xxaxxcxxb", false},
                    MaskCase{"SpacesAreCharacters", "my *.txt", "my notes.txt", true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(DosMask, ManyStarsOnLongNameStaysQuick) {
    // Catches exponential backtracking: this would not finish otherwise.
    const std::string name(255, 'a');
    EXPECT_FALSE(DosMask("*a*a*a*a*a*a*a*a*a*a*a*a*b").matches(name));
}

} // namespace
