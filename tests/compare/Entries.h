/*
 * Turns short descriptions of files into DirEntry values and DirectoryList objects, so that tests
 * can compare listings without files on disk.
 */
#pragma once

#include "listing/DirEntry.h"
#include "listing/DirectoryList.h"
#include "listing/ListingLine.h"
#include "listing/NameCollator.h"

#include <cstdint>
#include <string>
#include <vector>

// Builds directory lists in memory, as a scan would fill them.
struct EntryFields {
    std::string name;
    FileStamp stamp = 0;
    std::uint64_t size = 0;
};

// The sort key and the display width both come from the shown form of the name and not from its
// raw bytes, so they must be set anew whenever the name changes.
inline DirEntry MakeEntry(const EntryFields& fields) {
    DirEntry e;
    e.name = fields.name;
    e.key = NameCollator::user().sortKey(ShownName(fields.name));
    e.size = fields.size;
    e.stamp = fields.stamp;
    e.width = static_cast<std::uint32_t>(DisplayWidth(ShownName(fields.name)));
    return e;
}

inline DirectoryList MakeList(const std::vector<EntryFields>& fieldList) {
    DirectoryList list;
    DirectoryList::Entries entries;
    for (const EntryFields& fields : fieldList)
        entries.push_back(MakeEntry(fields));
    list.assign(std::move(entries));
    return list;
}
