#pragma once

#include <cstdint>
#include <ctime>

// A last-write date and time in the MS-DOS packed format: date in the high 16
// bits, time in the low 16 bits, seconds halved. Compared as unsigned numbers,
// a later time is a larger stamp.
using FileStamp = std::uint32_t;

// Packs a modification time (seconds since the epoch) as local time, seconds
// halved and truncated. Times before 1980-01-01 00:00:00 stamp as that moment,
// times after 2107-12-31 23:59:58 as that moment.
FileStamp FileStampFromTime(std::time_t seconds);

// Packs the given fields without any check; for tests and callers that already
// hold the fields.
constexpr FileStamp PackFileStamp(unsigned year, unsigned month, unsigned day, unsigned hour,
                                  unsigned minute, unsigned second) {
    return ((year - 1980u) & 0x7Fu) << 25 | (month & 0x0Fu) << 21 | (day & 0x1Fu) << 16 |
           (hour & 0x1Fu) << 11 | (minute & 0x3Fu) << 5 | ((second / 2u) & 0x1Fu);
}
