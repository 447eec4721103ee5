#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The about box: program icon, name and version, and an OK button that
// closes it. Fixed size, centred on the screen when shown.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QPushButton* OKButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* addLabel(const char* name, const QString& text, int left, int top);
};
