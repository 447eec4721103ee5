#pragma once

#include "listing/FileStamp.h"

#include <cstdint>
#include <string>

// One listed file of a directory list.
struct DirEntry {
    std::string name;       // the bytes the directory holds, exactly; file operations use these
    std::string key;        // collation key of the shown name (NameCollator::sortKey)
    std::uint64_t size = 0; // bytes (a symbolic link: its target's)
    FileStamp stamp = 0;
    std::uint32_t width = 0; // DisplayWidth(ShownName(name)), kept so widths need no re-decoding
    std::uint8_t attr = 0;
};

// The one name order of the lists and the merge: the collation keys (the
// user's locale, case-insensitive), ties broken by the bytes of the names.
// Zero only for identical names.
int CompareNames(const DirEntry& a, const DirEntry& b);

// CompareNames as a less-than, for sorting and binary search.
inline bool NameLess(const DirEntry& a, const DirEntry& b) {
    return CompareNames(a, b) < 0;
}
