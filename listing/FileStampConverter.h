#pragma once

#include "listing/FileStamp.h"

#include <array>
#include <cstdint>
#include <ctime>

// Gives exactly the stamps of FileStampFromTime, without taking the C
// library's time-zone lock for every time: the local offset of each UTC day
// is learnt once (two conversions, at the day's first and last second) and the
// calendar arithmetic is done here. A day whose offset changes within it (a
// daylight-saving switch, a leap second) is converted time by time as before.
// Not shared between threads: each thread makes its own. The zone is read when
// a day is first seen, so a converter made before TZ changes keeps the old one.
class FileStampConverter {
public:
    FileStamp stamp(std::time_t seconds);

private:
    struct Day {
        std::int64_t day = INT64_MIN; // days since the epoch, UTC; INT64_MIN: slot unused
        std::int64_t offset = 0;      // local minus UTC seconds, throughout the day
        bool uniform = false;         // one offset from the first second to the last
    };
    static constexpr std::size_t Slots = 64; // a power of two

    const Day& dayOf(std::int64_t day);

    std::array<Day, Slots> days_{};
};
