#pragma once

#include "listing/DosMask.h"

#include <dirent.h>

#include <cstdint>
#include <string_view>

// The open state of one directory search: the directory stream, the mask and
// the attribute mask. Closes the stream when it ends.
struct SearchHandle {
    SearchHandle(DIR* stream, std::string_view mask, std::uint8_t attrMask)
        : stream(stream), mask(mask), attrMask(attrMask) {}
    ~SearchHandle() { ::closedir(stream); }
    SearchHandle(const SearchHandle&) = delete;
    SearchHandle& operator=(const SearchHandle&) = delete;

    DIR* stream;
    DosMask mask;
    std::uint8_t attrMask;
};
