/*
 * Builds the fixed-column text of a file's line and prepares and measures the names shown in it.
 * Both formatting functions finish through appendTail, which keeps a separately built tail
 * identical to the end of a whole line. Formatting does not clean the name, so a raw name has to
 * go through ShownName first.
 */
#include "listing/ListingLine.h"

#include "listing/Utf8.h"

#include <algorithm>

namespace {

// A text wider than its field gives a negative count, which the cast would turn into a huge length
// without this test.
void appendSpaces(std::string& out, int count) {
    if (count > 0)
        out.append(static_cast<std::size_t>(count), ' ');
}

// Two characters: the value's last two digits, the leading zero blanked on
// request.
enum class LeadingZero { Keep, Blank };

void appendTwoDigits(std::string& out, unsigned value, LeadingZero zero) {
    const unsigned tens = (value / 10) % 10;
    out += (tens == 0 && zero == LeadingZero::Blank) ? ' ' : static_cast<char>('0' + tens);
    out += static_cast<char>('0' + value % 10);
}

void appendSize(std::string& out, std::uint64_t size, int width) {
    const std::string digits = std::to_string(size);
    appendSpaces(out, width - static_cast<int>(digits.size()));
    out += digits;
}

// The upper 16 bits hold the date: seven bits of years since 1980, four of month, five of day. A
// year field of 44 is 2024 and prints as "24".
void appendDate(std::string& out, FileStamp stamp) {
    const unsigned year = (stamp >> 25 & 0x7Fu) + 1980u;
    const unsigned month = stamp >> 21 & 0x0Fu;
    const unsigned day = stamp >> 16 & 0x1Fu;
    appendTwoDigits(out, month, LeadingZero::Blank);
    out += '/';
    appendTwoDigits(out, day, LeadingZero::Keep);
    out += '/';
    appendTwoDigits(out, year % 100, LeadingZero::Keep);
}

void appendTime(std::string& out, FileStamp stamp) {
    const unsigned hour = stamp >> 11 & 0x1Fu;
    const unsigned minute = stamp >> 5 & 0x3Fu;
    // Hour 0 shows as 12 with "am", 12 stays 12 with "pm", and 13 becomes " 1" with "pm".
    const unsigned clock = hour == 0 ? 12 : (hour > 12 ? hour - 12 : hour);
    appendTwoDigits(out, clock, LeadingZero::Blank);
    out += ':';
    appendTwoDigits(out, minute, LeadingZero::Keep);
    out += hour < 12 ? "am" : "pm";
}

// Apart from the size and the space before it, this adds 2 + 8 + 2 + 7 + 1 = 20 characters, the
// constant in LineWidths::line().
void appendTail(std::string& out, std::uint64_t size, FileStamp stamp, LineWidths widths) {
    out += ' ';
    appendSize(out, size, widths.size);
    out += "  ";
    appendDate(out, stamp);
    out += "  ";
    appendTime(out, stamp);
    out += ' ';
}

} // namespace

int DisplayWidth(std::string_view utf8) {
    int count = 0;
    for (const char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    return count;
}

int DigitCount(std::uint64_t size) {
    int digits = 1;
    for (; size >= 10; size /= 10)
        ++digits;
    return digits;
}

bool IsPrintableAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x7F;
    });
}

std::string ShownName(std::string_view realName) {
    // Printable ASCII, by far the most common name, shows as it is.
    if (IsPrintableAscii(realName))
        return std::string(realName);
    std::string shown;
    shown.reserve(realName.size());
    for (std::size_t at = 0; at < realName.size();) {
        const Utf8Char ch = DecodeUtf8(realName, at);
        if (!ch.valid)
            shown += "\xEF\xBF\xBD";
        else if (IsControl(ch.code))
            shown += '?';
        else
            shown.append(realName.substr(at, ch.length));
        // An invalid result has length 1, so the loop moves on and tries again at the very next
        // byte; a cut-off sequence of two bytes becomes two replacement characters.
        at += ch.length;
    }
    return shown;
}

std::string FormatListingLine(std::string_view shownName, std::uint64_t size, FileStamp stamp,
                              LineWidths widths) {
    std::string line;
    line.reserve(shownName.size() + static_cast<std::size_t>(widths.line()));
    line += ' ';
    line += shownName;
    appendSpaces(line, widths.name - DisplayWidth(shownName));
    appendTail(line, size, stamp, widths);
    return line;
}

std::string FormatLineTail(std::uint64_t size, FileStamp stamp, LineWidths widths) {
    std::string tail;
    // This still counts the line's leading space, so it is one more than a tail whose size fits
    // its field.
    tail.reserve(static_cast<std::size_t>(widths.line() - widths.name));
    appendTail(tail, size, stamp, widths);
    return tail;
}
