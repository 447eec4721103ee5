#include "listing/FileStamp.h"

namespace {
constexpr FileStamp Earliest = PackFileStamp(1980, 1, 1, 0, 0, 0);
constexpr FileStamp Latest = PackFileStamp(2107, 12, 31, 23, 59, 58);
} // namespace

FileStamp FileStampFromTime(std::time_t seconds) {
    std::tm local{};
    // localtime_r fails only when the year does not fit an int: far outside
    // the stampable range either way.
    if (!::localtime_r(&seconds, &local))
        return seconds < 0 ? Earliest : Latest;
    const int year = local.tm_year + 1900;
    if (year < 1980)
        return Earliest;
    if (year > 2107)
        return Latest;
    // A leap second (tm_sec 60) stays within its minute's last slot.
    const unsigned second = local.tm_sec > 59 ? 59u : static_cast<unsigned>(local.tm_sec);
    return PackFileStamp(static_cast<unsigned>(year), static_cast<unsigned>(local.tm_mon + 1),
                         static_cast<unsigned>(local.tm_mday), static_cast<unsigned>(local.tm_hour),
                         static_cast<unsigned>(local.tm_min), second);
}
