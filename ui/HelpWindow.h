#pragma once

#include <QWidget>

class QTextBrowser;

// The help window: the program's manual, built into the program, in a
// browser. It is a window of its own; closing it changes nothing else.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the window, raised, at the manual's contents (its beginning).
    void showContents();

    QTextBrowser* browser() const { return browser_; }

private:
    void loadManual();

    QTextBrowser* browser_ = nullptr;
};
