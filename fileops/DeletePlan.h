#pragma once

#include "compare/ComparisonGrid.h"
#include "fileops/FileWorkItem.h"

#include <string>
#include <vector>

// The delete of the marked files from the source directory, planned from the
// source path (a directory, "/" and a mask) and the grid before anything is
// touched. Empty items: nothing is marked.
class DeletePlan {
public:
    static DeletePlan make(const std::string& sourcePath, const ComparisonGrid& grid);

    std::string sourceDir;           // with its closing "/"
    std::vector<FileWorkItem> items; // the marked files, in grid order; no target

    int count() const { return static_cast<int>(items.size()); }
};
