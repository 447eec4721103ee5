#include "listing/FileStampConverter.h"

#include "ListingFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct ZoneCase {
    const char* label;
    const char* zone;
    std::time_t from; // UTC seconds; a span that holds the zone's switches
    std::time_t to;
    int switches; // offset changes within the span
};

void PrintTo(const ZoneCase& c, std::ostream* os) {
    *os << c.zone;
}

// A zone named by its file needs the system's time-zone data; without it the
// C library quietly uses UTC, and the zone's switches could not be met.
bool zoneDataPresent(const std::string& zone) {
    const char* dir = std::getenv("TZDIR");
    return zone.find(',') != std::string::npos ||
           std::filesystem::exists(std::string(dir && *dir ? dir : "/usr/share/zoneinfo") + "/" +
                                   zone);
}

class FileStampConverterTest : public testing::TestWithParam<ZoneCase> {
protected:
    void SetUp() override {
        if (!zoneDataPresent(GetParam().zone))
            GTEST_SKIP() << "no time-zone data for " << GetParam().zone << " (package tzdata)";
    }
};

// Every time that could fall near a switch is compared: a step of 7 minutes
// and 13 seconds meets every quarter hour and both parities of the second.
TEST_P(FileStampConverterTest, AgreesWithLocaltimeAcrossTheZonesSwitches) {
    const fixture::ZoneScope zone(GetParam().zone);
    FileStampConverter converter;
    for (std::time_t t = GetParam().from; t <= GetParam().to; t += 7 * 60 + 13)
        ASSERT_EQ(converter.stamp(t), FileStampFromTime(t)) << GetParam().zone << " at " << t;
}

// Local minus UTC seconds at t as the fields show it, leap seconds included
// (timegm cannot tell: it reads the zone's leap seconds too). The fields are
// counted by the POSIX formula for seconds since the epoch.
std::time_t shownOffset(std::time_t t) {
    std::tm f{};
    ::localtime_r(&t, &f);
    const std::time_t y = f.tm_year;
    const std::time_t days =
        f.tm_yday + (y - 70) * 365 + (y - 69) / 4 - (y - 1) / 100 + (y + 299) / 400;
    return f.tm_sec + f.tm_min * 60 + f.tm_hour * 3600 + days * 86400 - t;
}

TEST_P(FileStampConverterTest, AgreesSecondBySecondAroundEachSwitch) {
    const fixture::ZoneScope zone(GetParam().zone);
    FileStampConverter converter;
    std::time_t previous = shownOffset(GetParam().from);
    int switches = 0;
    for (std::time_t t = GetParam().from; t <= GetParam().to; t += 600) {
        const std::time_t now = shownOffset(t);
        if (now == previous)
            continue;
        ++switches;
        for (std::time_t s = t - 1200; s <= t + 1200; ++s)
            ASSERT_EQ(converter.stamp(s), FileStampFromTime(s)) << GetParam().zone << " at " << s;
        previous = now;
    }
    EXPECT_EQ(switches, GetParam().switches);
}

// 2021-01-01 to 2022-01-01 UTC, and 2011-06-01 to 2012-06-01 UTC.
constexpr std::time_t Year2021 = 1609459200;
constexpr std::time_t Year2022 = 1640995200;
constexpr std::time_t Mid2011 = 1306886400;
constexpr std::time_t Mid2012 = 1338508800;

INSTANTIATE_TEST_SUITE_P(
    Zones, FileStampConverterTest,
    testing::Values(
        ZoneCase{"BerlinSummerTime", "Europe/Berlin", Year2021, Year2022, 2},
        ZoneCase{"NewYorkSummerTime", "America/New_York", Year2021, Year2022, 2},
        ZoneCase{"LordHoweHalfHourSwitch", "Australia/Lord_Howe", Year2021, Year2022, 2},
        ZoneCase{"KolkataHalfHourOffset", "Asia/Kolkata", Year2021, Year2022, 0},
        ZoneCase{"ApiaSkippedADay", "Pacific/Apia", Mid2011, Mid2012, 3},
        ZoneCase{"Utc", "UTC", Year2021, Year2022, 0},
        ZoneCase{"PosixRuleWithSummerTime", "CET-1CEST,M3.5.0,M10.5.0/3", Year2021, Year2022, 2},
        ZoneCase{"LeapSeconds", "right/UTC", Mid2011, Mid2012 + 86400 * 60, 1}),
    [](const auto& info) { return std::string(info.param.label); });

// The clamped ends and the times far from the epoch give what
// FileStampFromTime gives, in a zone east and one west of UTC.
TEST(FileStampConverter, AgreesAtTheEndsOfTheStampableRange) {
    for (const char* zoneName : {"Asia/Tokyo", "America/Los_Angeles"}) {
        const fixture::ZoneScope zone(zoneName);
        FileStampConverter converter;
        const std::vector<std::time_t> times = {0,
                                                -1,
                                                315532799,
                                                315532800,
                                                315446400,
                                                315619200,
                                                4354819198,
                                                4354819199,
                                                4354819200,
                                                4354905600,
                                                4354732800,
                                                -86400 * 365,
                                                std::time_t{1} << 41,
                                                -(std::time_t{1} << 41),
                                                std::time_t{1} << 62,
                                                -(std::time_t{1} << 62)};
        for (const std::time_t t : times)
            EXPECT_EQ(converter.stamp(t), FileStampFromTime(t)) << zoneName << " at " << t;
    }
}

// Many days share the converter's slots; days met again after others took
// their slot still convert right.
TEST(FileStampConverter, DaysThatShareASlotStayApart) {
    const fixture::ZoneScope zone("Europe/Berlin");
    FileStampConverter converter;
    for (int round = 0; round < 3; ++round) {
        for (std::time_t day = 0; day < 200; ++day) {
            const std::time_t t = Year2021 + day * 86400 * 64 % (86400 * 365) + 3 * 3600 + round;
            ASSERT_EQ(converter.stamp(t), FileStampFromTime(t)) << t;
        }
    }
}

} // namespace
