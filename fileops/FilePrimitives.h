#pragma once

#include "fileops/CopyResult.h"
#include "fileops/MoveResult.h"

#include <cstdint>
#include <string>

// The routines that act on one file. Each path names one file in full.

// Copies source to dest with FileCopier (no flush to the disk, as cp does).
CopyResult CopyFile(const std::string& source, const std::string& dest);

// Moves source to dest with FileMover.
MoveResult MoveFile(const std::string& source, const std::string& dest);

// True when every bit of attr is set in GetAttributes(fileName), taken as a
// 16-bit value; a failure code is tested by its bits like any other value (so
// a missing file is not read-only, while -3 and -5 are). attr 0 is always true.
bool HasAttr(const std::string& fileName, std::uint16_t attr);
