#pragma once

#include <cstdint>
#include <ctime>
#include <string_view>

// What the file services report of one directory entry: its attribute bits,
// and the size and modification time of the file it stands for (a symbolic
// link's target). Never opens the entry.
struct EntryStatus {
    std::uint8_t attr = 0;
    std::uint64_t size = 0;
    std::time_t mtime = 0;
};

// Reads the entry at path (relative to dirFd, or absolute) whose last name
// component is name. Returns 0, or the errno of the failed lstat.
int ReadEntryStatus(int dirFd, const char* path, std::string_view name, EntryStatus& status);
