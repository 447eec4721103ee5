/*
 * Rebuilds a grid from two directory lists: it clears the old rows, sets the column widths, runs
 * the merge for the mode, puts the current cell at the top left and counts the files.
 */
#include "compare/MatchPass.h"

#include "compare/MergeModes.h"

namespace {

// A new mode needs its own case here; without one nothing is merged and the grid stays empty.
void runMerge(MatchMode mode, const DirectoryList& source, const DirectoryList& target,
              ComparisonGrid& grid) {
    switch (mode) {
    case MatchMode::All:
        MatchAllFiles(source, target, grid);
        return;
    case MatchMode::Different:
        MatchDifferentFiles(source, target, grid);
        return;
    case MatchMode::Alike:
        MatchAlikeFiles(source, target, grid);
        return;
    }
}

} // namespace

MatchCounts RunMatchPass(MatchMode mode, const DirectoryList& source, const DirectoryList& target,
                         ComparisonGrid& grid) {
    // Dropping the rows first leaves a single row to empty.
    grid.setRowCount(0);
    grid.emptyAllCells();
    // Measured over both whole lists, so the widths do not depend on the mode.
    grid.setWidths(WidthsFor(source, target));
    runMerge(mode, source, target, grid);
    // A shorter result could leave the old row beyond the end, where cell access throws.
    grid.setCurrentRow(0);
    grid.setCurrentColumn(0);
    return CountFiles(grid);
}

MatchCounts CountFiles(const ComparisonGrid& grid) {
    MatchCounts counts;
    for (int row = 0; row < grid.rowCount(); ++row) {
        // A paired row adds to both counts: two pairs and one source-only row add 3 to source and
        // 2 to target.
        counts.source += grid.holdsFile(static_cast<int>(GridColumn::SourceLine), row) ? 1 : 0;
        counts.target += grid.holdsFile(static_cast<int>(GridColumn::TargetLine), row) ? 1 : 0;
    }
    return counts;
}
