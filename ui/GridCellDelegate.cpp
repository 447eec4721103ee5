/*
 * Paints a cell in layers: background, then check mark or listing line, then the focus rectangle
 * on top. paint() picks the colours and sets font and pen on the painter; drawLine() may replace
 * them for a newer file, and DrawFittedLine() measures with whatever font it finds there. The font
 * must therefore be set before a line is fitted.
 */
#include "ui/GridCellDelegate.h"

#include "compare/ComparisonGrid.h"
#include "ui/GridModel.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// The offset of the plain text from the cell's top-left corner.
constexpr int TextOffset = 2;
const QColor EmphasisBlue(0, 0, 255);
// The fewest characters of an elided name worth showing: two of each end.
constexpr int MinShownNameChars = 5;

// A view whose font is already bold, as ComparisonView's is, shows a newer line by its slant and
// its blue colour alone.
QFont emphasisFont(QFont font) {
    font.setBold(true);
    font.setItalic(true);
    return font;
}

void drawFocusRect(QPainter* painter, const QRect& cell, const QColor& colour) {
    QPen pen(colour, 1, Qt::DotLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the rectangle's width, so an 18-pixel cell
    // needs a rectangle of 17 to keep the right and bottom edges inside.
    painter->drawRect(cell.adjusted(0, 0, -1, -1));
}

} // namespace

GridCellDelegate::GridCellDelegate(QAbstractItemView* view)
    : QStyledItemDelegate(view), view_(view) {}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const QRect cell = option.rect;
    // Current cell and focus are asked of the view itself; the selection state in option plays no
    // part in the colours.
    const bool current = index == view_->currentIndex();
    const bool focused = view_->hasFocus();
    const QPalette& palette = view_->palette();
    const bool highlighted = current && !focused;
    const QColor background = palette.color(highlighted ? QPalette::Highlight : QPalette::Base);
    const QColor text = palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text);

    painter->save();
    // The clip stops a line that is too long from running into the next cell, and restore() lifts
    // it again for the cells painted afterwards.
    painter->setClipRect(cell);
    painter->fillRect(cell, background);
    painter->setFont(view_->font());
    painter->setPen(text);
    if (IsMarkColumn(index.column())) {
        if (index.data(GridModel::MarkedRole).toBool())
            DrawCheckMark(painter, cell, text);
    } else {
        drawLine(painter, cell, index);
    }
    if (current && focused)
        drawFocusRect(painter, cell, palette.color(QPalette::Text));
    painter->restore();
}

void GridCellDelegate::drawLine(QPainter* painter, const QRect& cell,
                                const QModelIndex& index) const {
    const QString line = index.data(Qt::DisplayRole).toString();
    const QString name = index.data(GridModel::NameRole).toString();
    const QString tail = index.data(GridModel::TailRole).toString();
    if (!index.data(GridModel::NewerRole).toBool()) {
        const QPoint origin = cell.topLeft() + QPoint(TextOffset, TextOffset);
        // The offset is taken off the width as well: a cell 320 wide leaves 318 for a plain line,
        // while a newer one starts at the corner and has all 320.
        DrawFittedLine(painter, origin, cell.width() - TextOffset, line, name, tail);
        return;
    }
    painter->setFont(emphasisFont(painter->font()));
    painter->setPen(EmphasisBlue);
    DrawFittedLine(painter, cell.topLeft(), cell.width(), line, name, tail);
}

void DrawCheckMark(QPainter* painter, const QRect& box, const QColor& colour) {
    // A square centred in the cell, so the mark keeps its shape at any size.
    const qreal side = std::min(box.width(), box.height()) - 4;
    // A box of 18 by 18 gives a side of 14 and, below, a pen about 2.3 wide. A box 6 pixels wide
    // or high, or smaller, gets no mark.
    if (side <= 2)
        return;
    const QPointF topLeft = QRectF(box).center() - QPointF(side / 2, side / 2);
    QPainterPath path;
    path.moveTo(topLeft + QPointF(side * 0.08, side * 0.55));
    path.lineTo(topLeft + QPointF(side * 0.38, side * 0.85));
    path.lineTo(topLeft + QPointF(side * 0.95, side * 0.12));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(colour, std::max<qreal>(1.5, side / 6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
    painter->restore();
}

void DrawFittedLine(QPainter* painter, QPoint origin, int width, const QString& line,
                    const QString& name, const QString& tail) {
    const QFontMetricsF metrics(painter->font());
    // drawText() takes a point on the baseline, so the ascent is added to make origin the top of
    // the text.
    const QPointF start(origin.x(), origin.y() + metrics.ascent());
    // A line without a name has nothing to shorten and is drawn as it is, however wide.
    if (name.isEmpty() || metrics.horizontalAdvance(line) <= width) {
        painter->drawText(start, line);
        return;
    }
    // Whole characters only, so that the tails of all lines in a column line up.
    const qreal charWidth = std::max<qreal>(1, metrics.horizontalAdvance(QLatin1Char(' ')));
    const qreal fitted = std::floor(width / charWidth) * charWidth;
    const qreal tailWidth = static_cast<qreal>(tail.size()) * charWidth;
    // A column too narrow for a readable name beside the tail shows the line
    // from its start, clipped: the name tells the files apart, a bare "..." does not.
    if (fitted < tailWidth + (1 + MinShownNameChars) * charWidth) {
        painter->drawText(start, line);
        return;
    }
    // In that example the name gets 294 - 7 - 140 = 147 pixels, or 21 characters.
    const qreal nameWidth = std::max(charWidth, fitted - charWidth - tailWidth);
    const QString shortName = metrics.elidedText(name, Qt::ElideMiddle, nameWidth);
    painter->drawText(start, QLatin1Char(' ') + shortName);
    // Placed by the room set aside for the name, not by the width of the shortened text, which may
    // be less. Here the tail runs from 154 to 294.
    painter->drawText(start + QPointF(charWidth + nameWidth, 0), tail);
}
