#pragma once

#include "compare/ComparisonGrid.h"

#include <QAbstractTableModel>

// Maps the comparison grid's rows and columns to text, font and colour for the
// view, and nothing else. It copies nothing: every answer is read from the
// grid, only for the cells the view asks for.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(ComparisonGrid& grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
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
    ComparisonGrid& grid_;
};
