#pragma once

#include "listing/FileStamp.h"

#include <cstdint>
#include <memory>
#include <string>

struct SearchHandle;

// One directory entry, filled by each successful search step. The caller owns
// it; it also carries the state of the running search.
struct SearchRecord {
    std::uint8_t attr = 0;
    FileStamp stamp = 0;
    std::uint64_t size = 0;
    std::string name; // the bytes the directory holds, exactly

    SearchRecord();
    ~SearchRecord();
    SearchRecord(SearchRecord&&) noexcept;
    SearchRecord& operator=(SearchRecord&&) noexcept;

    std::unique_ptr<SearchHandle> handle; // open search; closed at its end
};
