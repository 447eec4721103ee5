#include "ui/PrintTextDevice.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>

#include <algorithm>
#include <cmath>

PrintTextDevice::PrintTextDevice(QPagedPaintDevice& device) : device_(device) {}

bool PrintTextDevice::open() {
    if (!painter_.begin(&device_))
        return false;
    setFont(painter_.font());
    return true;
}

void PrintTextDevice::setFont(const QFont& font) {
    font_ = QFont(font, &device_);
    painter_.setFont(font_);
    metrics_.emplace(font_, &device_);
    lineHeight_ = metrics_->lineSpacing();
    ascent_ = metrics_->ascent();
    tabWidth_ = 8 * metrics_->averageCharWidth();
}

void PrintTextDevice::startLineIfNeeded() {
    if (lineStarted_)
        return;
    lineStarted_ = true;
    if (y_ > 0 && y_ + lineHeight_ > device_.height()) {
        device_.newPage();
        y_ = 0;
    }
}

void PrintTextDevice::write(QStringView text) {
    startLineIfNeeded();
    while (!text.isEmpty()) {
        const qsizetype tabAt = text.indexOf(u'\t');
        writeRun(text.left(tabAt < 0 ? text.size() : tabAt));
        if (tabAt < 0)
            return;
        tab();
        text = text.mid(tabAt + 1);
    }
}

void PrintTextDevice::writeRun(QStringView run) {
    while (!run.isEmpty()) {
        const QString whole = run.toString();
        const qreal advance = metrics_->horizontalAdvance(whole);
        if (x_ + advance <= device_.width()) {
            draw(whole);
            x_ += advance;
            return;
        }
        // Spaces past the edge show nothing; they make no line of their own.
        if (run.trimmed().isEmpty()) {
            x_ = device_.width();
            return;
        }
        // A run that fits on a line of its own moves there whole rather than
        // being split.
        if (x_ > 0 && advance <= device_.width()) {
            wrapLine();
            continue;
        }
        qsizetype length = fittingLength(run);
        if (length == 0 && x_ > 0) {
            wrapLine();
            continue;
        }
        // A single character wider than the whole page still prints.
        length = std::max<qsizetype>(length, run.front().isHighSurrogate() ? 2 : 1);
        draw(run.left(length).toString());
        run = run.mid(length);
        if (run.trimmed().isEmpty()) {
            x_ = device_.width();
            return;
        }
        wrapLine();
    }
}

// How many leading characters of run fit between the current position and the
// page's right edge, never splitting a surrogate pair.
qsizetype PrintTextDevice::fittingLength(QStringView run) const {
    qreal x = x_;
    qsizetype length = 0;
    while (length < run.size()) {
        const qsizetype step = run[length].isHighSurrogate() && length + 1 < run.size() ? 2 : 1;
        x += metrics_->horizontalAdvance(run.mid(length, step).toString());
        if (x > device_.width())
            break;
        length += step;
    }
    return length;
}

void PrintTextDevice::draw(const QString& text) {
    painter_.drawText(QPointF(x_, y_ + ascent_), text);
    inked_ = inked_ || !text.trimmed().isEmpty();
}

void PrintTextDevice::tab() {
    if (tabWidth_ <= 0)
        return;
    x_ = (std::floor(x_ / tabWidth_ + 1e-6) + 1) * tabWidth_;
    if (x_ >= device_.width())
        wrapLine();
}

// Continues the current line on the next one, from the left margin; a line
// that shows nothing yet is reused instead of being left blank.
void PrintTextDevice::wrapLine() {
    if (!inked_) {
        x_ = 0;
        return;
    }
    newLine();
    startLineIfNeeded();
}

void PrintTextDevice::endLine() {
    startLineIfNeeded();
    newLine();
}

void PrintTextDevice::newLine() {
    lineStarted_ = false;
    inked_ = false;
    x_ = 0;
    y_ += lineHeight_;
}

bool PrintTextDevice::close() {
    if (!painter_.isActive())
        return false;
    return painter_.end();
}
