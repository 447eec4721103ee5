#pragma once

#include "listing/FileStamp.h"

#include <cstdint>
#include <string>
#include <string_view>

// The widths of the two variable fields of a listing line. All lines of one
// comparison share one LineWidths, so their columns line up. With the minimum
// widths a line is exactly 44 characters.
struct LineWidths {
    static constexpr int MinName = 12;
    static constexpr int MinSize = 10;
    int name = MinName; // characters (code points) of the name field
    int size = MinSize; // digits of the size field

    // Characters of a whole line: lead, name, gap, size, and the 20 of the
    // date and time fields.
    int line() const { return 1 + name + 1 + size + 20; }
    bool operator==(const LineWidths&) const = default;
};

// Number of code points in a UTF-8 text; the unit in which line fields are
// measured.
int DisplayWidth(std::string_view utf8);

// Number of decimal digits of a size (at least 1).
int DigitCount(std::uint64_t size);

// True when every byte is printable ASCII (0x20 to 0x7E): the names that
// ShownName gives back unchanged and whose width is their length.
bool IsPrintableAscii(std::string_view bytes);

// The name as a listing shows it: valid UTF-8 kept as it is (case kept),
// each byte of an invalid sequence replaced by U+FFFD, and control characters
// (below 0x20, 0x7F, and U+0080 to U+009F) replaced by "?", so that a line
// never breaks.
std::string ShownName(std::string_view realName);

// Builds the listing line of one file, in UTF-8: a space, the shown name padded
// to widths.name characters, a space, the size right-aligned in widths.size
// digits, then "  mm/dd/yy  hh:mmam " from the stamp's fields. A name or size
// wider than its field is not cut; the line just grows. Never fails.
std::string FormatListingLine(std::string_view shownName, std::uint64_t size, FileStamp stamp,
                              LineWidths widths = {});

// The last part of that line, after the name field: the space, the size and the
// date and time fields, exactly as FormatListingLine ends.
std::string FormatLineTail(std::uint64_t size, FileStamp stamp, LineWidths widths = {});
