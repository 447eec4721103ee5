/*
 * Pins the text of a listing line byte for byte, together with the helpers that clean a name,
 * measure it and count the digits of a size. The line cases feed a name, size, stamp and widths to
 * FormatListingLine and compare the result with a dotted picture that spaces() turns back into
 * blanks. The name cases check what ShownName substitutes for characters and bytes that cannot be
 * shown. The remaining tests cover the default width, code point counts and digit counts at their
 * limits.
 */
#include "listing/ListingLine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Lines are written with "·" for each space, so that the columns can be
// counted by eye.
std::string spaces(std::string dotted) {
    std::string out;
    for (std::size_t at = 0; at < dotted.size(); ++at) {
        // The dot is two bytes in UTF-8, C2 B7, so the match looks at two bytes and the extra
        // increment skips the second one. At the last byte compare() sees a shorter piece and
        // simply does not match. Other multi-byte characters, such as the accents in a name, are
        // copied through unchanged.
        if (dotted.compare(at, 2, "\xC2\xB7") == 0) {
            out += ' ';
            ++at;
        } else {
            out += dotted[at];
        }
    }
    return out;
}

struct LineCase {
    const char* label;
    const char* name;
    std::uint64_t size;
    // Given either as a raw number or through PackFileStamp; both must format alike. 0x1EE370AF
    // has to show as 7/03/95 and 2:05pm, the same text as the packed 1995-07-03 14:05:30. Values
    // outside the calendar are not rejected: hour 24 with minute 63 shows as 12:63pm.
    FileStamp stamp;
    // Name width, then size width; empty braces take the defaults of 12 and 10. These are minimum
    // widths: a 13-character name or an 11-digit size pushes the rest of the line right instead of
    // being cut.
    LineWidths widths;
    // By default a blank, 12 for the name, a blank, 10 for the size, two blanks, 8 for the date,
    // two blanks, 7 for the time and a last blank: 1+12+1+10+2+8+2+7+1 = 44.
    const char* dotted;
};

class FormatListingLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(FormatListingLineTest, GivesTheLineByteForByte) {
    const LineCase& c = GetParam();
    // Both sides are compared as bytes, but padding goes by code points: the accented name is 12
    // bytes and 10 characters, so it gets two blanks of padding in its field of 12.
    EXPECT_EQ(FormatListingLine(c.name, c.size, c.stamp, c.widths), spaces(c.dotted));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lines, FormatListingLineTest, testing::Values(
    LineCase{"WorkedReport", "report.txt", 12345, 0x1EE370AF, {}, "·report.txt········12345···7/03/95···2:05pm·"},
    LineCase{"WorkedAB", "a.b", 0, 0x2F7C00E0, {}, "·a.b···················0··11/28/03··12:07am·"},
    LineCase{"WorkedSetup", "setup.exe", 1048576, 0x279F6000, {}, "·setup.exe·······1048576··12/31/99··12:00pm·"},
    LineCase{"WorkedBig", "big.dat", 4294967295u, 0x28214F7D, {}, "·big.dat······4294967295···1/01/00···9:59am·"},
    LineCase{"EmptyFileShowsZeroAtPosition24", "empty.txt", 0, PackFileStamp(1995, 7, 3, 14, 5, 30), {}, "·empty.txt·············0···7/03/95···2:05pm·"},
    LineCase{"LargestThirtyTwoBitSizeFillsItsField", "big.dat", 4294967295u, PackFileStamp(2000, 1, 1, 9, 59, 58), {}, "·big.dat······4294967295···1/01/00···9:59am·"},
    LineCase{"TwelveCharacterNameFillsTheNameField", "abcdefgh.txt", 1, PackFileStamp(1995, 7, 3, 14, 5, 0), {}, "·abcdefgh.txt··········1···7/03/95···2:05pm·"},
    LineCase{"MidnightIsTwelveAm", "a.b", 1, PackFileStamp(2003, 11, 28, 0, 7, 0), {}, "·a.b···················1··11/28/03··12:07am·"},
    LineCase{"NoonIsTwelvePm", "a.b", 1, PackFileStamp(2003, 11, 28, 12, 0, 0), {}, "·a.b···················1··11/28/03··12:00pm·"},
    LineCase{"OnePmIsBlankAndOne", "a.b", 1, PackFileStamp(2003, 11, 28, 13, 0, 0), {}, "·a.b···················1··11/28/03···1:00pm·"},
    LineCase{"NineAmIsBlankAndNine", "a.b", 1, PackFileStamp(2003, 11, 28, 9, 0, 0), {}, "·a.b···················1··11/28/03···9:00am·"},
    LineCase{"MonthSevenDayThreeMinuteFive", "a.b", 1, PackFileStamp(1995, 7, 3, 10, 5, 0), {}, "·a.b···················1···7/03/95··10:05am·"},
    LineCase{"MonthTwelve", "a.b", 1, PackFileStamp(1995, 12, 3, 10, 5, 0), {}, "·a.b···················1··12/03/95··10:05am·"},
    LineCase{"Year2000ShowsAs00", "a.b", 1, PackFileStamp(2000, 1, 1, 10, 0, 0), {}, "·a.b···················1···1/01/00··10:00am·"},
    LineCase{"Year2099ShowsAs99", "a.b", 1, PackFileStamp(2099, 1, 1, 10, 0, 0), {}, "·a.b···················1···1/01/99··10:00am·"},
    LineCase{"Year2100ShowsAs00", "a.b", 1, PackFileStamp(2100, 1, 1, 10, 0, 0), {}, "·a.b···················1···1/01/00··10:00am·"},
    LineCase{"Year2107ShowsAs07", "a.b", 1, PackFileStamp(2107, 1, 1, 10, 0, 0), {}, "·a.b···················1···1/01/07··10:00am·"},
    LineCase{"FieldsOutsideTheCalendarByTheSameArithmetic", "a.b", 1, PackFileStamp(1995, 0, 0, 24, 63, 0), {}, "·a.b···················1···0/00/95··12:63pm·"},
    LineCase{"NonLettersAndCaseKept", "Read_Me-1.TX", 7, PackFileStamp(1995, 7, 3, 10, 5, 0), {}, "·Read_Me-1.TX··········7···7/03/95··10:05am·"},
    LineCase{"LongNameGrowsTheLine", "abcdefghi.txt", 1, PackFileStamp(1995, 7, 3, 10, 5, 0), {}, "·abcdefghi.txt··········1···7/03/95··10:05am·"},
    LineCase{"WiderFieldsPadBoth", "a.b", 123, PackFileStamp(1995, 7, 3, 10, 5, 0), {20, 12}, "·a.b···························123···7/03/95··10:05am·"},
    LineCase{"SizeOverTenDigitsGrowsTheLine", "a.b", 12345678901u, PackFileStamp(1995, 7, 3, 10, 5, 0), {}, "·a.b··········12345678901···7/03/95··10:05am·"},
    LineCase{"NamePaddedByCodePoints", "r\xC3\xA9sum\xC3\xA9.txt", 5, PackFileStamp(1995, 7, 3, 10, 5, 0), {}, "·r\xC3\xA9sum\xC3\xA9.txt············5···7/03/95··10:05am·"}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

TEST(FormatListingLine, DefaultWidthsGiveFortyFourCharacters) {
    const std::string line = FormatListingLine("a.b", 0, PackFileStamp(2000, 1, 1, 0, 0, 0));
    // Comparing size() with a width in characters works here because the line is plain ASCII.
    EXPECT_EQ(static_cast<int>(line.size()), LineWidths{}.line());
    EXPECT_EQ(LineWidths{}.line(), 44);
    // Index 13 is the blank between the name field, indexes 1 to 12, and the size field, indexes
    // 14 to 23.
    EXPECT_EQ(line[13], ' ');
}

// The line shows no seconds, so equal text does not mean equal stamps. Code that needs to know
// which file is older has to compare the stamps, not the lines.
TEST(FormatListingLine, StampsTwoSecondsApartShowTheSameText) {
    const FileStamp ten = PackFileStamp(2001, 5, 6, 10, 0, 0);
    const FileStamp tenAndTwo = PackFileStamp(2001, 5, 6, 10, 0, 2);
    EXPECT_NE(ten, tenAndTwo);
    EXPECT_LT(ten, tenAndTwo);
    EXPECT_EQ(FormatListingLine("a.b", 1, ten), FormatListingLine("a.b", 1, tenAndTwo));
}

struct ShownCase {
    const char* label;
    std::string real;
    std::string shown;
};

class ShownNameTest : public testing::TestWithParam<ShownCase> {};

TEST_P(ShownNameTest, ReplacesWhatCannotBeShown) {
    const ShownCase& c = GetParam();
    EXPECT_EQ(ShownName(c.real), c.shown);
}

// U+FFFD in UTF-8: three bytes but one code point, so each replaced byte takes one column.
const std::string Replacement = "\xEF\xBF\xBD";

// Control characters become one question mark each, even C2 85, which is two bytes. Malformed
// UTF-8 is replaced byte by byte, so the cut-off sequence E2 82 gives two replacements, not one.
// Some literals are split because a following "b" would be read as another digit of the hex
// escape.
INSTANTIATE_TEST_SUITE_P(
    Names, ShownNameTest,
    testing::Values(
        ShownCase{"AsciiKeptWithCase", "ReadMe.TXT", "ReadMe.TXT"},
        ShownCase{"SpacesKept", "my file .txt", "my file .txt"},
        ShownCase{"ValidUtf8Kept", "\xC3\x89t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
                  "\xC3\x89t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        ShownCase{"NewlineAndTabBecomeQuestionMarks", "a\nb\tc", "a?b?c"},
        ShownCase{"DeleteAndC1ControlBecomeQuestionMarks",
                  "a\x7F"
                  "b\xC2\x85",
                  "a?b?"},
        ShownCase{"StrayByteReplaced",
                  "a\xFF"
                  "b",
                  "a" + Replacement + "b"},
        ShownCase{"EachByteOfABadSequenceReplaced",
                  "\xE2\x82"
                  "x",
                  Replacement + Replacement + "x"},
        ShownCase{"OverlongFormReplaced", "\xC0\xAF", Replacement + Replacement},
        ShownCase{"SurrogateReplaced", "\xED\xA0\x80", Replacement + Replacement + Replacement},
        ShownCase{"TruncatedAtEndReplaced", "ab\xF0\x9F", "ab" + Replacement + Replacement}),
    [](const auto& info) { return std::string(info.param.label); });

// The accented word has 8 bytes and 6 code points. A four-byte emoji counts as 1, however wide a
// font draws it. In the last case the two stray bytes must be replaced first, giving 1 + 2 = 3.
TEST(DisplayWidth, CountsCodePoints) {
    EXPECT_EQ(DisplayWidth(""), 0);
    EXPECT_EQ(DisplayWidth("abc"), 3);
    EXPECT_EQ(DisplayWidth("r\xC3\xA9sum\xC3\xA9"), 6);
    EXPECT_EQ(DisplayWidth("\xF0\x9F\x98\x80"), 1);
    EXPECT_EQ(DisplayWidth(ShownName("a\xFF\xFE")), 3);
}

// Zero still needs one digit, and 9 to 10 is the first step up. The last two values are the
// largest 32-bit and 64-bit unsigned numbers, so the argument must not be narrowed.
TEST(DigitCount, CountsDecimalDigits) {
    EXPECT_EQ(DigitCount(0), 1);
    EXPECT_EQ(DigitCount(9), 1);
    EXPECT_EQ(DigitCount(10), 2);
    EXPECT_EQ(DigitCount(4294967295u), 10);
    EXPECT_EQ(DigitCount(18446744073709551615u), 20);
}

} // namespace
