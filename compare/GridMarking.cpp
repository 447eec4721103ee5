/*
 * Applies the marking keys and commands to a ComparisonGrid through its cell and current-position
 * methods. Toggling and MarkAll write only the source mark; a target mark arises here when
 * SwapGridSides carries one across. That is why UnMarkAll clears both mark columns.
 */
#include "compare/GridMarking.h"

#include <utility>
#include <vector>

namespace {

constexpr int SourceMark = static_cast<int>(GridColumn::SourceMark);
constexpr int SourceLine = static_cast<int>(GridColumn::SourceLine);
constexpr int TargetMark = static_cast<int>(GridColumn::TargetMark);
constexpr int TargetLine = static_cast<int>(GridColumn::TargetLine);

// Space moves up one only with Shift alone; every other shift state moves down.
void moveAfterSpace(ComparisonGrid& grid, KeyShift shift) {
    // The first and last rows are stops: with 5 rows, Space on row 4 stays there, and so does
    // Shift with Space on row 0.
    const int row = grid.currentRow();
    if (shift == KeyShift::Shift) {
        if (row > 0)
            grid.setCurrentRow(row - 1);
        return;
    }
    if (row < grid.rowCount() - 1)
        grid.setCurrentRow(row + 1);
}

} // namespace

void ToggleCurrentMark(ComparisonGrid& grid) {
    const int row = grid.currentRow();
    if (!grid.holdsFile(SourceLine, row))
        return;
    // Repeated toggling of an Empty mark gives Check, Blank, Check; it does not return to Empty.
    const CellKind next = grid.isMarked(row) ? CellKind::Blank : CellKind::Check;
    grid.setCell(SourceMark, row, {next, nullptr});
}

void HandleGridKey(ComparisonGrid& grid, GridKey key, KeyShift shift) {
    switch (key) {
    case GridKey::Space:
        // Toggle before moving, as it works on the current row. The move happens even when that
        // row has no source file.
        ToggleCurrentMark(grid);
        moveAfterSpace(grid, shift);
        return;
    case GridKey::Left:
        if (grid.currentColumn() == TargetLine)
            grid.setCurrentColumn(TargetMark);
        return;
    case GridKey::Right:
        if (grid.currentColumn() == SourceLine)
            grid.setCurrentColumn(TargetMark);
        return;
    case GridKey::Other:
        return;
    }
}

void MarkAll(ComparisonGrid& grid) {
    const GridCell check{CellKind::Check, nullptr};
    for (int row = 0; row < grid.rowCount(); ++row) {
        if (grid.holdsFile(SourceLine, row))
            grid.setCell(SourceMark, row, check);
    }
}

void UnMarkAll(ComparisonGrid& grid) {
    // Empty, not the Blank that toggling leaves: both count as unmarked, but their texts are ""
    // and " ".
    const GridCell empty{};
    for (int row = 0; row < grid.rowCount(); ++row) {
        grid.setCell(SourceMark, row, empty);
        grid.setCell(TargetMark, row, empty);
    }
}

void SwapGridSides(ComparisonGrid& grid) {
    // One pair of columns at a time keeps only two whole columns in memory.
    for (const auto& [left, right] :
         {std::pair{SourceMark, TargetMark}, {SourceLine, TargetLine}}) {
        // Both columns are copied before either is written, or the first write would destroy the
        // cells the second needs. Marks trade only with marks and lines with lines, since setCell
        // rejects a kind that does not fit.
        const std::vector<GridCell> leftCells = grid.column(left);
        const std::vector<GridCell> rightCells = grid.column(right);
        grid.setColumn(left, rightCells);
        grid.setColumn(right, leftCells);
    }
}
