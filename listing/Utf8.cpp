/*
 * Decodes one UTF-8 character strictly: the lead byte gives the length and first bits,
 * continuation bytes add six bits each, and the finished code is range-checked.
 */
#include "listing/Utf8.h"

namespace {

struct Lead {
    std::size_t length;
    char32_t bits;
    char32_t minimum; // the smallest code this length may encode
};

Lead leadOf(unsigned char byte) {
    if (byte < 0x80)
        return {1, byte, 0};
    if ((byte & 0xE0) == 0xC0)
        return {2, byte & 0x1Fu, 0x80};
    if ((byte & 0xF0) == 0xE0)
        return {3, byte & 0x0Fu, 0x800};
    if ((byte & 0xF8) == 0xF0)
        return {4, byte & 0x07u, 0x10000};
    // Stray continuation bytes and bytes from 0xF8 up cannot start a character; length 0 marks
    // them.
    return {0, 0, 0};
}

bool isAcceptable(char32_t code, char32_t minimum) {
    return code >= minimum && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
}

} // namespace

Utf8Char DecodeUtf8(std::string_view text, std::size_t at) {
    const Lead lead = leadOf(static_cast<unsigned char>(text[at]));
    if (lead.length == 0 || at + lead.length > text.size())
        return {};
    char32_t code = lead.bits;
    for (std::size_t i = 1; i < lead.length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if ((byte & 0xC0) != 0x80)
            return {};
        code = code << 6 | (byte & 0x3Fu);
    }
    // The bytes C0 80 decode to 0, below the two-byte minimum of 0x80, and are refused as
    // overlong.
    if (!isAcceptable(code, lead.minimum))
        return {};
    return {code, lead.length, true};
}
