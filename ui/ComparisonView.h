#pragma once

#include "compare/ComparisonGrid.h"
#include "ui/ColumnLayout.h"

#include <QTableView>

#include <functional>

class GridModel;

// The grid control: a table view over the comparison grid, 18-pixel rows,
// no resizing by the user, vertical scroll bar only, no border, the grid font,
// column 2 always 0 wide and never reachable. It keeps the grid's current cell
// and its own in step both ways. It paints the check marks and the emphasis of
// the newer file itself.
class ComparisonView : public QTableView {
    Q_OBJECT
public:
    static constexpr int RowHeight = 18;
    static constexpr int MarkColumnWidth = ColumnLayout::MarkColumnWidth;
    // Qt counts a cell's grid line in its column's width; the widths given to
    // and read from this view are the cells' own, without that line.
    static constexpr int GridLineWidth = 1;

    explicit ComparisonView(ComparisonGrid& grid, QWidget* parent = nullptr);

    GridModel* gridModel() const { return model_; }

    // Called before the view's own key handling, which then starts from the
    // current cell as the hook left it.
    std::function<void(int qtKey, Qt::KeyboardModifiers modifiers)> onKeyDown;
    // Called on a double click on a cell, after the click made it current.
    std::function<void()> onDoubleClick;

    // Moves the view's current cell to the grid's current cell (scrolling it
    // into view), after code changed the grid's current cell. A cell outside
    // the grid is ignored.
    void showGridCurrentCell();

    // Widths of the two listing columns' cells (columns 0 and 2 keep 18 and
    // 0); a negative width gives 0. Each column's grid line comes on top, so
    // column 2 begins at 18 + 1 + width + 1, where the rule puts the target
    // panels.
    void setListingColumnWidth(int width);
    // The width of a column's cells without its grid line; 0 for column 2.
    int cellWidth(int column) const;

    // The grid's font: "Courier New", bold, fixed pitch, 12 pixels high.
    static QFont gridFont();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The grid has no search by typing.
    void keyboardSearch(const QString&) override {}

private:
    void setUpLook();
    void setUpHeaders();
    void setCurrentFromGrid(QItemSelectionModel::SelectionFlags flags);
    void updateCurrentCell();

    ComparisonGrid& grid_;
    GridModel* model_;
};
