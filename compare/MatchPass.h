#pragma once

#include "compare/ComparisonGrid.h"
#include "compare/MatchMode.h"
#include "listing/DirectoryList.h"

// Files shown on each side by the current view.
struct MatchCounts {
    int source = 0;
    int target = 0;
    bool operator==(const MatchCounts&) const = default;
};

// The widget-free part of the match pass: empties the grid (all marks lost),
// leaves it one empty row, sets the widths for both lists, runs the view's
// merge, puts the current cell on column 0 of row 0 and counts the rows that
// hold a file of each side.
MatchCounts RunMatchPass(MatchMode mode, const DirectoryList& source, const DirectoryList& target,
                         ComparisonGrid& grid);

// Rows of a side holding a file ("N File(s)" counts these).
MatchCounts CountFiles(const ComparisonGrid& grid);
