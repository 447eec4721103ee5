/*
 * Turns times into packed local stamps through a small cache of zone offsets, one entry per UTC
 * day. A time is split into its day, the day's offset is looked up or measured, and the shifted
 * seconds go through plain calendar arithmetic. Times beyond Reach and days without a single known
 * offset are handed to FileStampFromTime.
 */
#include "listing/FileStampConverter.h"

#include <optional>

namespace {

constexpr std::int64_t SecondsPerDay = 86400;
// Beyond this distance from the epoch (about 34,000 years) the arithmetic is
// not worth its overflow checks; such times go the slow way.
constexpr std::int64_t Reach = std::int64_t{1} << 40;

// The year field has seven bits counted from 1980, as appendDate reads it, so 2107 is the last
// year that fits.
constexpr FileStamp Earliest = PackFileStamp(1980, 1, 1, 0, 0, 0);
constexpr FileStamp Latest = PackFileStamp(2107, 12, 31, 23, 59, 58);

// Rounds down where C++ division rounds towards zero: second -1 belongs to day -1, not day 0,
// which leaves 86399 as its second of the day.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

struct Civil {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

// Howard Hinnant's days_from_civil and civil_from_days (proleptic Gregorian).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years run from March here, so a leap day comes last and shifts no later month; January and
    // February count to the year before.
    y -= m <= 2;
    const std::int64_t era = floorDiv(y, 400);
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

Civil civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Leap days are taken out before dividing by 365: day 1460, the last of the fourth year, gives
    // 1459 / 365 = 3, where 1460 / 365 would give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

// Local minus UTC seconds at t, read from the fields localtime_r gives, so that
// whatever the zone does (leap seconds included) shows in the difference.
std::optional<std::int64_t> offsetAt(std::time_t t) {
    std::tm local{};
    if (!::localtime_r(&t, &local))
        return std::nullopt;
    const std::int64_t days =
        daysFromCivil(std::int64_t{local.tm_year} + 1900, static_cast<unsigned>(local.tm_mon + 1),
                      static_cast<unsigned>(local.tm_mday));
    const std::int64_t seconds =
        days * SecondsPerDay + local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    return seconds - t;
}

FileStamp stampOfLocal(std::int64_t localSeconds) {
    const std::int64_t days = floorDiv(localSeconds, SecondsPerDay);
    const auto secondOfDay = static_cast<unsigned>(localSeconds - days * SecondsPerDay);
    const Civil date = civilFromDays(days);
    // The range is checked before the cast to unsigned, which would wrap a negative year.
    if (date.year < 1980)
        return Earliest;
    if (date.year > 2107)
        return Latest;
    return PackFileStamp(static_cast<unsigned>(date.year), date.month, date.day, secondOfDay / 3600,
                         secondOfDay / 60 % 60, secondOfDay % 60);
}

} // namespace

const FileStampConverter::Day& FileStampConverter::dayOf(std::int64_t day) {
    // Days 64 apart share a slot and the newer one replaces the older, so the returned reference
    // holds its day only until the next call. The mask also works for negative days: -1 takes slot
    // 63.
    Day& slot = days_[static_cast<std::size_t>(day) & (Slots - 1)];
    if (slot.day == day)
        return slot;
    const std::int64_t start = day * SecondsPerDay;
    const std::optional<std::int64_t> first = offsetAt(static_cast<std::time_t>(start));
    const std::optional<std::int64_t> last =
        offsetAt(static_cast<std::time_t>(start + SecondsPerDay - 1));
    // The day is recorded even when a conversion failed, so a failing day is not measured again;
    // uniform is then false and the offset goes unread.
    slot.day = day;
    slot.uniform = first && last && *first == *last;
    slot.offset = first.value_or(0);
    return slot;
}

FileStamp FileStampConverter::stamp(std::time_t seconds) {
    const auto t = static_cast<std::int64_t>(seconds);
    if (t <= -Reach || t >= Reach)
        return FileStampFromTime(seconds);
    const Day& day = dayOf(floorDiv(t, SecondsPerDay));
    if (!day.uniform)
        return FileStampFromTime(seconds);
    return stampOfLocal(t + day.offset);
}
