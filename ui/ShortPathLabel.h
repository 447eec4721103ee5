#pragma once

#include <QLabel>
#include <QString>

// A label of fixed size showing a directory path; a path too long for it
// loses leading directories to "..." until it fits. A double click raises
// doubleClicked.
class ShortPathLabel : public QLabel {
    Q_OBJECT
public:
    explicit ShortPathLabel(QWidget* parent = nullptr);

    QString path() const { return path_; }
    void setPath(const QString& path);

    // The path as it fits into width pixels with the given metrics: whole, or
    // ".../" and as many trailing directories as fit, or the last directory
    // elided.
    static QString shortened(const QString& path, const QFontMetrics& metrics, int width);

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateText();

    QString path_;
};
