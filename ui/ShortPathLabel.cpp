/*
 * Fits a path into whatever width the label has at the moment. Setting a path and resizing both
 * end in updateText, which works from the full path in path_ and not from the text on show, so a
 * label that grows gets its dropped directories back.
 */
#include "ui/ShortPathLabel.h"

#include <QFontMetrics>
#include <QMouseEvent>

ShortPathLabel::ShortPathLabel(QWidget* parent) : QLabel(parent) {}

void ShortPathLabel::setPath(const QString& path) {
    path_ = path;
    updateText();
}

QString ShortPathLabel::shortened(const QString& path, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(path) <= width)
        return path;
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The longest tail is tried first: /usr/local/lib gives .../local/lib, then .../lib. The count
    // starts at 1 because the whole path has already proved too wide.
    for (int first = 1; first < parts.size(); ++first) {
        const QString candidate = QStringLiteral(".../") + parts.mid(first).join(QLatin1Char('/'));
        if (metrics.horizontalAdvance(candidate) <= width)
            return candidate;
    }
    const QString last = parts.isEmpty() ? path : QStringLiteral(".../") + parts.last();
    return metrics.elidedText(last, Qt::ElideRight, width);
}

void ShortPathLabel::updateText() {
    const QString shown = shortened(path_, fontMetrics(), contentsRect().width());
    setText(shown);
    setToolTip(shown == path_ ? QString() : path_);
}

void ShortPathLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void ShortPathLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    updateText();
}
