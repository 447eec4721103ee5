#pragma once

#include "compare/ComparisonGrid.h"

#include <string>
#include <vector>

// The grid's rows in a short form: "source|target", each side the file's
// name, "-" for a blank cell or nothing for an empty one.
inline std::string DescribeLineCell(const ComparisonGrid& grid, GridColumn col, int row) {
    const GridCell cell = grid.cell(static_cast<int>(col), row);
    switch (cell.kind) {
    case CellKind::File:
        return cell.file->name;
    case CellKind::Blank:
        return "-";
    case CellKind::Empty:
    case CellKind::Check:
        return "";
    }
    return "?";
}

inline std::vector<std::string> GridRows(const ComparisonGrid& grid) {
    std::vector<std::string> rows;
    for (int row = 0; row < grid.rowCount(); ++row)
        rows.push_back(DescribeLineCell(grid, GridColumn::SourceLine, row) + "|" +
                       DescribeLineCell(grid, GridColumn::TargetLine, row));
    return rows;
}
