/*
 * Builds a fixed-size dialog from widgets at absolute positions, made once in the constructor and
 * owned through their Qt parents. The labels are children of Panel1, so their coordinates count
 * from its corner, while those of the button count from the dialog. Each show event centres the
 * dialog again and gives the focus back to the button.
 */
#include "ui/TAboutBox.h"

#include "ui/KolvetResources.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(361, 255);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setGeometry(8, 8, 345, 201);
    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(260, 24, 33, 33);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(GlyphPixmap(QStringLiteral("kolvet"), 32, devicePixelRatioF()));
    ProductName = addLabel("ProductName", QStringLiteral("Kolvet"), 148, 24);
    Version = addLabel("Version", QStringLiteral("Version 1.0"), 140, 40);
    OKButton = new QPushButton(GlyphIcon(QStringLiteral("ok"), 16), QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(142, 218, 77, 27);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

// Panel1 must exist before the first call, since it becomes the parent of the label.
QLabel* TAboutBox::addLabel(const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, Panel1);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->move(left, top);
    // Sized last, because the bold font set above changes the room the text needs.
    label->adjustSize();
    return label;
}

void TAboutBox::showEvent(QShowEvent* event) {
    // Without a screen the dialog stays where it is. Otherwise the centre of the 361 x 255 box,
    // (180, 127), is subtracted from the centre of the free area: (959, 539) places the corner at
    // (779, 412).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
    OKButton->setFocus();
}
