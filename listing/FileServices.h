#pragma once

#include "listing/SearchRecord.h"

#include <cstdint>
#include <string>

// Thin services over POSIX that the rest of the program uses. Paths are byte
// strings. None of them ever opens a FIFO, socket or device.

// Starts a search for path, which is a directory, "/", and a DOS-style mask
// ("*" any run, "?" one character, case-insensitive by Unicode case folding,
// a mask ending in ".*" also matches names without a dot, an empty mask
// matches nothing). Only entries whose attribute bits lie within attrMask, or
// that have none, are returned; read-only and archive never keep an entry
// out. Returns 0 with the first matching entry in rec, nonzero when there
// is none (the directory is missing or unreadable, or nothing matches).
int FindFirstEntry(const std::string& path, std::uint8_t attrMask, SearchRecord& rec);

// Continues the search of rec. Returns 0 with the next entry, nonzero at the end.
int FindNextEntry(SearchRecord& rec);

// The entry's attribute bits, or the negated error: -2 no such file, -3 no such
// path (a directory part is missing or not a directory), -5 access denied.
std::int16_t GetAttributes(const std::string& path);

// True when the file (or symbolic link) was removed. Never removes a directory.
bool RemoveFile(const std::string& path);

// True when the entry now bears newPath. Never replaces an existing entry and
// fails across file systems; errno tells why it failed.
bool RenameEntry(const std::string& oldPath, const std::string& newPath);

// True when an ordinary file exists at path; hidden and system entries and
// directories count as absent.
bool EntryExists(const std::string& path);
