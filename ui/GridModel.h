#pragma once

#include "compare/ComparisonGrid.h"

#include <QAbstractTableModel>

// Maps the comparison grid's rows and columns to text, font and colour for the
// view, and nothing else. It copies nothing: every answer is read from the
// grid, only for the cells the view asks for.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Line cells answer DisplayRole (the whole listing line), ToolTipRole and
    // NameRole (the whole shown name), TailRole (the line after the name field)
    // and NewerRole; mark cells answer MarkedRole only. Cells without a file
    // answer nothing but DisplayRole.
    enum Role {
        MarkedRole = Qt::UserRole + 1, // bool: the mark cell holds the check mark
        NewerRole,                     // bool: a paired row's strictly newer file
        NameRole,                      // QString: the file's shown name
        TailRole,                      // QString: size, date and time fields
    };

    explicit GridModel(ComparisonGrid& grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Column 2 is neither enabled nor selectable; the others are both.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Wrap every rebuild of the grid (match pass, swap) in these.
    void beginRebuild() { beginResetModel(); }
    void endRebuild() { endResetModel(); }
    // After marks or texts changed in place without a change of row count.
    void cellsChanged();
    // After one row changed in place.
    void rowChanged(int row);

    ComparisonGrid& grid() { return grid_; }

private:
    bool isCell(const QModelIndex& index) const;
    QVariant markData(int col, int row, int role) const;
    QVariant lineData(int col, int row, int role) const;
    QVariant shownName(int col, int row) const;
    QVariant lineTail(int col, int row) const;
    bool isNewer(int col, int row) const;

    ComparisonGrid& grid_;
};
