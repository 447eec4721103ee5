#pragma once

#include "listing/DirectoryList.h"

#include <string>

// Adds to list every ordinary file that path (a directory, "/", and a mask)
// matches: hidden, system and directory entries are left out, read-only files
// are listed. Reports nothing: a missing or unreadable directory, or a mask
// that matches nothing, adds nothing. The caller empties the list first.
void ScanDirectory(const std::string& path, DirectoryList& list);
