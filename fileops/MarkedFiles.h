#pragma once

#include "compare/ComparisonGrid.h"

#include <string>
#include <vector>

// The real names of the files of the marked rows (column 0 holding the check
// mark), from row 0 to the last. A marked row without a source file, which
// marking never makes, gives an empty name. Column 2 is not looked at.
std::vector<std::string> MarkedFileNames(const ComparisonGrid& grid);
