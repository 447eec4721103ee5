#pragma once

#include "listing/DirEntry.h"
#include "listing/DirectoryList.h"
#include "listing/ListingLine.h"
#include "listing/NameCollator.h"

#include <cstdint>
#include <string>
#include <vector>

// Builds directory lists in memory, as a scan would fill them.
struct EntrySpec {
    std::string name;
    FileStamp stamp = 0;
    std::uint64_t size = 0;
};

inline DirEntry MakeEntry(const EntrySpec& spec) {
    DirEntry e;
    e.name = spec.name;
    e.key = NameCollator::user().sortKey(ShownName(spec.name));
    e.size = spec.size;
    e.stamp = spec.stamp;
    e.width = static_cast<std::uint32_t>(DisplayWidth(ShownName(spec.name)));
    return e;
}

inline DirectoryList MakeList(const std::vector<EntrySpec>& specs) {
    DirectoryList list;
    DirectoryList::Entries entries;
    for (const EntrySpec& spec : specs)
        entries.push_back(MakeEntry(spec));
    list.assign(std::move(entries));
    return list;
}
