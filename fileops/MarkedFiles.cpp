/*
 * Turns the grid's marks into a plain list of names, copied out of the grid's cells.
 */
#include "fileops/MarkedFiles.h"

std::vector<std::string> MarkedFileNames(const ComparisonGrid& grid) {
    std::vector<std::string> names;
    const int rows = grid.rowCount();
    for (int row = 0; row < rows; ++row) {
        if (!grid.isMarked(row))
            continue;
        const GridCell line = grid.cell(static_cast<int>(GridColumn::SourceLine), row);
        const bool holdsFile = line.kind == CellKind::File && line.file;
        // The empty name keeps one result per marked row.
        names.push_back(holdsFile ? line.file->name : std::string());
    }
    return names;
}
