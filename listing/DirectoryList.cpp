#include "listing/DirectoryList.h"

#include "listing/ParallelStableSort.h"

#include <algorithm>
#include <thread>

namespace {

constexpr unsigned MaxSortThreads = 8;

unsigned sortThreads() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, MaxSortThreads);
}

} // namespace

DirectoryList::DirectoryList() : entries_(std::make_shared<Entries>()) {}

void DirectoryList::clear() {
    // A fresh vector, so that a reader's snapshot keeps its contents.
    entries_ = std::make_shared<Entries>();
}

void DirectoryList::add(DirEntry entry) {
    const auto& held = *entries_;
    const auto place = std::lower_bound(held.begin(), held.end(), entry, NameLess);
    const auto index = place - held.begin();
    if (place != held.end() && CompareNames(*place, entry) == 0) {
        writable()[index].stamp = entry.stamp;
        return;
    }
    Entries& entries = writable();
    entries.insert(entries.begin() + index, std::move(entry));
}

void DirectoryList::assign(Entries entries) {
    // Stable, so that among equal names the first one added keeps its place
    // and the last one's stamp wins, as adding one by one would do. A scan of
    // a large directory gives many entries at once; their sort is spread over
    // the cores.
    if (!std::is_sorted(entries.begin(), entries.end(), NameLess))
        ParallelStableSort(entries, NameLess, sortThreads());
    auto kept = entries.begin();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (kept != entries.begin() && CompareNames(*(kept - 1), *it) == 0) {
            (kept - 1)->stamp = it->stamp;
            continue;
        }
        if (kept != it)
            *kept = std::move(*it);
        ++kept;
    }
    entries.erase(kept, entries.end());
    entries_ = std::make_shared<Entries>(std::move(entries));
}

void DirectoryList::replaceBy(const DirectoryList& other) {
    entries_ = other.entries_;
}

DirectoryList::Entries& DirectoryList::writable() {
    if (entries_.use_count() > 1)
        entries_ = std::make_shared<Entries>(*entries_);
    return *entries_;
}
