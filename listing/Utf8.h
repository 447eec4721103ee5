#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// One step of strict UTF-8 decoding: a valid character with its byte length,
// or an invalid byte (length 1). Overlong forms, surrogates and values above
// U+10FFFF are invalid.
struct Utf8Char {
    char32_t code = 0;
    std::size_t length = 1;
    bool valid = false;
};

// Decodes the character that starts at text[at]; at must be inside text.
Utf8Char DecodeUtf8(std::string_view text, std::size_t at);

// True for the control characters that would break or garble a line: C0,
// DEL and C1.
constexpr bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}
