/*
 * Ties a table view to the comparison grid so that both agree on the current cell. Moves made in
 * the view reach the grid through currentChanged(); moves made by code reach the view through
 * setCurrentFromGrid(), which runs after a model reset, after the key hook and on
 * showGridCurrentCell(). The constructor sets the model first, because hiding a column and
 * choosing a current cell both need the model's columns and rows.
 */
#include "ui/ComparisonView.h"

#include "ui/GridCellDelegate.h"
#include "ui/GridModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

constexpr int TargetMark = static_cast<int>(GridColumn::TargetMark);

} // namespace

ComparisonView::ComparisonView(ComparisonGrid& grid, QWidget* parent)
    : QTableView(parent), grid_(grid), model_(new GridModel(grid, this)) {
    // Qt calls slots in the order they were connected. Setting the model here connects the view's
    // own reset, which drops the current cell, ahead of the handler below that sets it again.
    setModel(model_);
    setItemDelegate(new GridCellDelegate(this));
    setUpLook();
    setUpHeaders();
    // After every rebuild the view follows the cell the rebuild made current.
    connect(model_, &QAbstractItemModel::modelReset, this,
            [this] { setCurrentFromGrid(QItemSelectionModel::ClearAndSelect); });
    setCurrentFromGrid(QItemSelectionModel::ClearAndSelect);
}

QFont ComparisonView::gridFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // A size in pixels, unlike one in points, does not change with the screen's resolution, so the
    // text keeps fitting the 18-pixel rows.
    font.setPixelSize(12);
    font.setBold(true);
    // Whole-pixel glyph advances: a 44-character line is 308 pixels wide, as
    // designed, and fits its column with or without the scroll bar.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void ComparisonView::setUpLook() {
    setFont(gridFont());
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Tab moves the focus on to the next widget instead of walking through the cells.
    setTabKeyNavigation(false);
    setDragEnabled(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void ComparisonView::setUpHeaders() {
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->hide();
        // Without this the style's minimum section size could override the narrow mark column and
        // the low rows set below.
        header->setMinimumSectionSize(0);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setHighlightSections(false);
    }
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultSectionSize(MarkColumnWidth + GridLineWidth);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    // Hidden, the column is 0 wide and the cursor moves and clicks pass it by.
    setColumnHidden(TargetMark, true);
}

void ComparisonView::setListingColumnWidth(int width) {
    // A width of 300 makes a section of 301, from which cellWidth() gets 300 back; a width of -5
    // makes a section of 1, a cell 0 wide.
    const int section = std::max(width, 0) + GridLineWidth;
    setColumnWidth(static_cast<int>(GridColumn::SourceLine), section);
    setColumnWidth(static_cast<int>(GridColumn::TargetLine), section);
}

int ComparisonView::cellWidth(int column) const {
    if (isColumnHidden(column))
        return 0;
    return std::max(columnWidth(column) - GridLineWidth, 0);
}

void ComparisonView::showGridCurrentCell() {
    setCurrentFromGrid(QItemSelectionModel::ClearAndSelect);
    const QModelIndex current = currentIndex();
    if (current.isValid())
        scrollTo(current);
}

void ComparisonView::setCurrentFromGrid(QItemSelectionModel::SelectionFlags flags) {
    const QModelIndex cell = model_->index(grid_.currentRow(), grid_.currentColumn());
    // A grid position that the model does not have leaves the view's current cell where it was.
    if (!cell.isValid() || !selectionModel())
        return;
    // This leads to currentChanged(), which writes the same row and column back to the grid.
    selectionModel()->setCurrentIndex(cell, flags);
}

void ComparisonView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // A view that loses its current cell, as an emptied one does, must not overwrite the position
    // held by the grid.
    if (!current.isValid())
        return;
    grid_.setCurrentRow(current.row());
    grid_.setCurrentColumn(current.column());
}

void ComparisonView::keyPressEvent(QKeyEvent* event) {
    if (onKeyDown) {
        // If the hook for a Down key moves the grid from row 4 to row 5, the view is first brought
        // to row 5, and its own handling then goes on to row 6.
        onKeyDown(event->key(), event->modifiers());
        // The hook may have moved the current cell or changed marks.
        setCurrentFromGrid(QItemSelectionModel::ClearAndSelect);
        viewport()->update();
    }
    QTableView::keyPressEvent(event);
}

void ComparisonView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    // A double click on the empty area beside or below the cells does not count as one on the
    // current cell.
    if (!indexAt(event->position().toPoint()).isValid() || !onDoubleClick)
        return;
    onDoubleClick();
    viewport()->update();
}

void ComparisonView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    updateCurrentCell();
}

void ComparisonView::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    updateCurrentCell();
}

// The current cell's look depends on the focus: a focus rectangle or the
// highlight colours.
void ComparisonView::updateCurrentCell() {
    const QModelIndex current = currentIndex();
    if (current.isValid())
        update(current);
}
