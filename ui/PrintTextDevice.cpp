#include "ui/PrintTextDevice.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>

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
        const QStringView run = text.left(tabAt < 0 ? text.size() : tabAt);
        if (!run.isEmpty()) {
            const QString runText = run.toString();
            painter_.drawText(QPointF(x_, y_ + ascent_), runText);
            x_ += metrics_->horizontalAdvance(runText);
        }
        if (tabAt < 0)
            return;
        tab();
        text = text.mid(tabAt + 1);
    }
}

void PrintTextDevice::tab() {
    if (tabWidth_ <= 0)
        return;
    x_ = (std::floor(x_ / tabWidth_ + 1e-6) + 1) * tabWidth_;
}

void PrintTextDevice::endLine() {
    startLineIfNeeded();
    lineStarted_ = false;
    x_ = 0;
    y_ += lineHeight_;
}

bool PrintTextDevice::close() {
    if (!painter_.isActive())
        return false;
    return painter_.end();
}
