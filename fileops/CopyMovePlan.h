#pragma once

#include "compare/ComparisonGrid.h"
#include "fileops/FileWorkItem.h"

#include <string>
#include <vector>

// Why a copy or move does not start, or Ready when it may.
enum class CopyMoveCheck { Ready, NotOpen, SameDirectory, NothingMarked };

// The copy or move of the marked files, planned from the two side paths (each
// a directory, "/" and a mask) and the grid before anything is touched. The
// checks run in the order the command reports them: a side not open, one
// directory on both sides (the same text, or the same directory by device and
// inode), nothing marked.
class CopyMovePlan {
public:
    static CopyMovePlan make(const std::string& sourcePath, const std::string& targetPath,
                             const ComparisonGrid& grid);

    CopyMoveCheck check = CopyMoveCheck::Ready;
    std::string sourceDir; // with its closing "/"
    std::string targetDir;
    std::vector<FileWorkItem> items; // the marked files, in grid order

    int count() const { return static_cast<int>(items.size()); }
};

// True when the two directory texts name one directory: equal texts, or the
// same device and inode.
bool IsSameDirectory(const std::string& a, const std::string& b);
