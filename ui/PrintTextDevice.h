#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringView>

#include <optional>

class QPagedPaintDevice;

// A text device over a printer or any paged device: text is written at the
// current position in the current font, TAB moves to the next tab stop
// (eight average character widths of the current font apart), a line end
// starts a new line, and a new page starts when the page is full. Text that
// would run past the page's right edge wraps onto the next line, so nothing
// is lost off the page. Nothing else is printed.
class PrintTextDevice {
public:
    explicit PrintTextDevice(QPagedPaintDevice& device);

    // Starts the job; false when it cannot start.
    bool open();
    void setFont(const QFont& font);
    const QFont& font() const { return font_; }
    // Text without a line end; it may hold TABs but no line breaks.
    void write(QStringView text);
    void endLine();
    // Ends the job; false when it failed.
    bool close();

private:
    void tab();
    void startLineIfNeeded();
    void writeRun(QStringView run);
    qsizetype fittingLength(QStringView run) const;
    void draw(const QString& text);
    void wrapLine();
    void newLine();

    QPagedPaintDevice& device_;
    QPainter painter_;
    QFont font_;
    std::optional<QFontMetricsF> metrics_;
    qreal x_ = 0;
    qreal y_ = 0; // top of the current line
    qreal lineHeight_ = 0;
    qreal ascent_ = 0;
    qreal tabWidth_ = 0;
    bool lineStarted_ = false;
    bool inked_ = false; // the current line shows something
};
