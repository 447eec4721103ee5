/*
 * Keeps the caption whole and works out the shortened form afresh from the current width and font,
 * both for painting and for the tooltip. A change of text, margin or size therefore has to call
 * updateToolTip(), or the tooltip would lag behind what is painted.
 */
#include "ui/CaptionPanel.h"

#include <QPainter>
#include <QResizeEvent>

CaptionPanel::CaptionPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void CaptionPanel::setCaption(const QString& caption) {
    caption_ = caption;
    updateToolTip();
    update();
}

void CaptionPanel::setSideMargin(int pixels) {
    sideMargin_ = pixels;
    updateToolTip();
    update();
}

int CaptionPanel::textWidth() const {
    // Contents 200 wide with a margin of 24 leave 152; a panel narrower than its two margins gives
    // 0, not a negative width.
    return qMax(0, contentsRect().width() - 2 * sideMargin_);
}

QString CaptionPanel::shownCaption() const {
    return fontMetrics().elidedText(caption_, Qt::ElideMiddle, textWidth());
}

void CaptionPanel::updateToolTip() {
    setToolTip(shownCaption() == caption_ ? QString() : caption_);
}

void CaptionPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (caption_.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), Qt::AlignCenter, shownCaption());
}

void CaptionPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    updateToolTip();
}
