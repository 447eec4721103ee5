/*
 * Checks that a time becomes a packed stamp of local calendar fields, that times before 1980 or
 * after 2107 are held at the nearest end of that range, and that stamps compare in the order of
 * their times.
 */
#include "listing/FileStamp.h"

#include "support/TestDir.h"

#include <gtest/gtest.h>

namespace {

constexpr FileStamp Earliest = PackFileStamp(1980, 1, 1, 0, 0, 0);
// Seconds stop at 58 because a stamp counts them in steps of two: 14:05:31 is expected as
// 14:05:30, and 23:59:59 on this last day gives the same stamp as 23:59:58.
constexpr FileStamp Latest = PackFileStamp(2107, 12, 31, 23, 59, 58);

struct StampCase {
    const char* label;
    std::time_t seconds;
    FileStamp stamp;
};

class FileStampFromTimeTest : public testing::TestWithParam<StampCase> {};

TEST_P(FileStampFromTimeTest, PacksLocalTime) {
    EXPECT_EQ(FileStampFromTime(GetParam().seconds), GetParam().stamp);
}

std::time_t local(int year, int month, int day, int hour, int minute, int second) {
    return TestDir::localTime(year, month, day, hour, minute, second);
}

// The shift by 62 needs a 64-bit time_t. It lands about 146 billion years out, too far for the int
// year of a struct tm, so the clamp must still pick the right end when no calendar date can be
// had.
INSTANTIATE_TEST_SUITE_P(
    Times, FileStampFromTimeTest,
    testing::Values(
        StampCase{"Ordinary", local(2003, 11, 28, 0, 7, 0), PackFileStamp(2003, 11, 28, 0, 7, 0)},
        StampCase{"OddSecondHalvedAndTruncated", local(1995, 7, 3, 14, 5, 31),
                  PackFileStamp(1995, 7, 3, 14, 5, 30)},
        StampCase{"FirstStampableMoment", local(1980, 1, 1, 0, 0, 0), Earliest},
        StampCase{"JustBefore1980Clamped", local(1979, 12, 31, 23, 59, 59), Earliest},
        StampCase{"BeforeTheEpochClamped", local(1960, 6, 1, 12, 0, 0), Earliest},
        StampCase{"LastStampableMoment", local(2107, 12, 31, 23, 59, 58), Latest},
        StampCase{"LastSecondOf2107Clamped", local(2107, 12, 31, 23, 59, 59), Latest},
        StampCase{"After2107Clamped", local(2150, 1, 1, 0, 0, 0), Latest},
        StampCase{"BeyondAnyCalendarYearClamped", static_cast<std::time_t>(1) << 62, Latest},
        StampCase{"FarBeforeAnyCalendarYearClamped", -(static_cast<std::time_t>(1) << 62),
                  Earliest}),
    [](const auto& info) { return std::string(info.param.label); });

// Neighbours differ by a carry or a single field. 1999-12-31 23:59:59 loses its odd second and
// must still stay below midnight of 2000.
TEST(FileStamp, LaterTimeIsLargerStamp) {
    const std::time_t times[] = {local(1980, 1, 1, 0, 0, 2), local(1999, 12, 31, 23, 59, 59),
                                 local(2000, 1, 1, 0, 0, 0), local(2000, 1, 1, 12, 0, 0),
                                 local(2000, 2, 1, 0, 0, 0), local(2107, 12, 31, 23, 59, 58)};
    for (std::size_t i = 1; i < std::size(times); ++i)
        EXPECT_LT(FileStampFromTime(times[i - 1]), FileStampFromTime(times[i])) << i;
}

} // namespace
