#pragma once

#include "listing/DirEntry.h"

#include <memory>
#include <vector>

// A directory list: entries always in the name order of CompareNames. Its
// contents are shared with readers (the comparison grid) as immutable
// snapshots, so clearing or refilling the list never invalidates a snapshot
// a reader still holds.
class DirectoryList {
public:
    using Entries = std::vector<DirEntry>;

    DirectoryList();

    int count() const { return static_cast<int>(entries_->size()); }
    const DirEntry& at(int index) const { return (*entries_)[index]; }

    void clear();

    // Inserts at the sorted place. An entry whose name is already held makes no
    // second entry: the held one keeps its place and takes the new stamp.
    void add(DirEntry entry);

    // Replaces the contents by entries in any order; the result is the list
    // that adding them one by one would give.
    void assign(Entries entries);

    // Takes over another list's contents (lines and stamps), sharing them.
    void replaceBy(const DirectoryList& other);

    std::shared_ptr<const Entries> snapshot() const { return entries_; }

private:
    Entries& writable();
    std::shared_ptr<Entries> entries_;
};
