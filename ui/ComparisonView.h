#pragma once

#include "compare/ComparisonGrid.h"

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
    explicit ComparisonView(ComparisonGrid& grid, QWidget* parent = nullptr);

    GridModel* gridModel() const { return model_; }

    // Called before the view's own key handling, which then starts from the
    // current cell as the hook left it.
    std::function<void(int qtKey, Qt::KeyboardModifiers modifiers)> onKeyDown;
    // Called on a double click, after the click made the cell current.
    std::function<void()> onDoubleClick;

    // Moves the view's current cell to the grid's current cell (scrolling it
    // into view), after code changed the grid's current cell.
    void showGridCurrentCell();

    // Widths of the two listing columns (columns 0 and 2 keep 18 and 0).
    void setListingColumnWidth(int width);

private:
    ComparisonGrid& grid_;
    GridModel* model_;
};
