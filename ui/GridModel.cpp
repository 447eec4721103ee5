/*
 * Answers a view's questions about a comparison grid held by reference, so each answer is as
 * current as the grid at the moment of the call. data() checks the index, then splits by column
 * into mark cells and line cells, and the line branch picks a helper by role. Changes to the grid
 * are not noticed here: code that alters it in place has to call cellsChanged() or rowChanged()
 * afterwards, or the view keeps showing what it last read.
 */
#include "ui/GridModel.h"

#include "listing/ListingLine.h"

namespace {

// The other line column of the same row: 3 for 1, 1 for 3.
int otherLineColumn(int col) {
    // Meant for line columns; a mark column would give the other mark column.
    return (col + 2) % ComparisonGrid::ColumnCount;
}

} // namespace

GridModel::GridModel(ComparisonGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has to report zero rows.
    return parent.isValid() ? 0 : grid_.rowCount();
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ComparisonGrid::ColumnCount;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!isCell(index))
        return Qt::NoItemFlags;
    // Column 2 is never current: the view's cursor moves step over it.
    if (index.column() == static_cast<int>(GridColumn::TargetMark))
        return Qt::ItemNeverHasChildren;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

bool GridModel::isCell(const QModelIndex& index) const {
    // The row is checked against the grid's present count, so an index kept from before the grid
    // shrank gets an empty answer instead of reading past the end.
    return index.isValid() && index.model() == this && index.row() < grid_.rowCount() &&
           index.column() < ComparisonGrid::ColumnCount;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!isCell(index))
        return {};
    if (IsMarkColumn(index.column()))
        return markData(index.column(), index.row(), role);
    return lineData(index.column(), index.row(), role);
}

QVariant GridModel::markData(int col, int row, int role) const {
    if (role != MarkedRole)
        return {};
    return grid_.cell(col, row).kind == CellKind::Check;
}

QVariant GridModel::lineData(int col, int row, int role) const {
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(grid_.text(col, row));
    case Qt::ToolTipRole:
    case NameRole:
        return shownName(col, row);
    case TailRole:
        return lineTail(col, row);
    case NewerRole:
        return isNewer(col, row);
    default:
        return {};
    }
}

QVariant GridModel::shownName(int col, int row) const {
    const GridCell cell = grid_.cell(col, row);
    // The file pointer is followed only for cells of kind File; lineTail() keeps the same rule.
    if (cell.kind != CellKind::File)
        return {};
    return QString::fromStdString(ShownName(cell.file->name));
}

QVariant GridModel::lineTail(int col, int row) const {
    const GridCell cell = grid_.cell(col, row);
    if (cell.kind != CellKind::File)
        return {};
    return QString::fromStdString(
        FormatLineTail(cell.file->size, cell.file->stamp, grid_.widths()));
}

bool GridModel::isNewer(int col, int row) const {
    if (!grid_.isPaired(row))
        return false;
    // The comparison is strict, so equal stamps make neither side newer.
    return grid_.stamp(col, row) > grid_.stamp(otherLineColumn(col), row);
}

void GridModel::cellsChanged() {
    // With no rows the last row would be -1, which gives no valid corner for the signal.
    if (grid_.rowCount() == 0)
        return;
    emit dataChanged(index(0, 0), index(grid_.rowCount() - 1, ComparisonGrid::ColumnCount - 1));
}

void GridModel::rowChanged(int row) {
    if (row < 0 || row >= grid_.rowCount())
        return;
    emit dataChanged(index(row, 0), index(row, ComparisonGrid::ColumnCount - 1));
}
