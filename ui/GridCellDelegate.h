#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

// Paints one cell of the comparison grid: the window background (highlight
// colours for the current cell while the view lacks the focus), a drawn check
// mark in a marked mark cell and nothing in other mark cells, the listing line
// at +2,+2, the strictly newer file of a paired row in bold italic pure blue at
// the cell's corner, and a dotted focus rectangle on the current cell while the
// view has the focus. A line wider than its cell keeps its size, date and time
// and elides the name. Everything is clipped to the cell.
class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridCellDelegate(QAbstractItemView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    void drawLine(QPainter* painter, const QRect& cell, const QModelIndex& index) const;

    QAbstractItemView* view_;
};

// Draws a check mark of the given colour, centred in box and filling most of it.
void DrawCheckMark(QPainter* painter, const QRect& box, const QColor& colour);

// Draws a listing line from origin (its top-left), within width pixels: the
// whole line when it fits, otherwise the lead space, the name elided in the
// middle and the tail (size, date and time) kept whole at the right end. When
// width leaves no room for a few characters of the name beside the tail, the
// line is drawn from its start and the painter's clip cuts it.
void DrawFittedLine(QPainter* painter, QPoint origin, int width, const QString& line,
                    const QString& name, const QString& tail);
