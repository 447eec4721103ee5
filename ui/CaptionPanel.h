#pragma once

#include <QFrame>
#include <QString>

// A panel showing one caption centred, inside a bevel. The caption is stored
// whole; a caption too long for the panel is shortened for display only, with
// an ellipsis in the middle, and the whole text is then the tooltip. Child
// widgets (a toolbar button) may sit on it; the shown caption keeps clear of
// a margin of that width on both sides.
class CaptionPanel : public QFrame {
    Q_OBJECT
public:
    explicit CaptionPanel(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    // Pixels on the left and right that the shown caption leaves free.
    void setSideMargin(int pixels);

    // The caption as currently painted (the whole text or a shortened one).
    QString shownCaption() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateToolTip();
    int textWidth() const;

    QString caption_;
    int sideMargin_ = 0;
};
