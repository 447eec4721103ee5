/*
 * Keeps a directory list, a volume selector, a path label and a mask box in step. The list holds
 * the current directory: its signal updates the label and the selector, and a volume picked in the
 * selector is sent back to the list to be opened. The mask takes another route, from FileMask into
 * the edit box on showing and back again through BitBtn1Click, so a cancelled dialog leaves
 * FileMask as it was.
 */
#include "ui/TDir.h"

#include "ui/CommandGuard.h"
#include "ui/DirectoryTreeList.h"
#include "ui/KolvetResources.h"
#include "ui/ShortPathLabel.h"
#include "ui/VolumeSelector.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

QFont ControlFont() {
    QFont font;
    font.setBold(true);
    return font;
}

} // namespace

TDir::TDir(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Dir"));
    setWindowTitle(QStringLiteral("Directory"));
    setSizeGripEnabled(true);
    buildControls();
    connectControls();
    // The outer 344 x 276 at (228, 211), less a usual frame and title bar.
    resize(336, 248);
    move(228, 211);
    // Opened after connectControls, so that a directoryChanged raised by this first opening
    // already reaches the path label and the volume selector.
    DirectoryListBox1->openDirectory(QDir::currentPath());
}

void TDir::buildControls() {
    PathLabel = new ShortPathLabel(this);
    PathLabel->setObjectName(QStringLiteral("PathLabel"));
    PathLabel->setGeometry(16, 40, 193, 16);
    DirectoryListBox1 = new DirectoryTreeList(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setGeometry(16, 64, 193, 121);
    DriveComboBox1 = new VolumeSelector(this);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setGeometry(16, 216, 193, 19);
    Filespec = new QLineEdit(this);
    Filespec->setObjectName(QStringLiteral("Filespec"));
    Filespec->setGeometry(232, 40, 89, 20);
    // The labels come after the controls because each takes its control as buddy: the letter
    // marked by & then moves the focus there, which a label cannot do for itself.
    Label2 = addLabel("Label2", QStringLiteral("&Directory:"), 16, 16, DirectoryListBox1);
    Label1 = addLabel("Label1", QStringLiteral("Dri&ves:"), 16, 200, DriveComboBox1);
    Label4 = addLabel("Label4", QStringLiteral("&Files:"), 232, 16, Filespec);
    BitBtn1 = addButton("BitBtn1", QStringLiteral("OK"), QStringLiteral("ok"), 88);
    BitBtn2 = addButton("BitBtn2", QStringLiteral("Cancel"), QStringLiteral("cancel"), 128);
    for (QWidget* control :
         std::initializer_list<QWidget*>{PathLabel, DirectoryListBox1, DriveComboBox1, Filespec})
        control->setFont(ControlFont());
    // Each call puts its second widget right after its first, so the calls have to follow the
    // chain from the volume selector to Cancel.
    setTabOrder(DriveComboBox1, DirectoryListBox1);
    setTabOrder(DirectoryListBox1, Filespec);
    setTabOrder(Filespec, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
}

QLabel* TDir::addLabel(const char* name, const QString& caption, int left, int top,
                       QWidget* buddy) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(ControlFont());
    label->setBuddy(buddy);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QPushButton* TDir::addButton(const char* name, const QString& caption, const QString& glyph,
                             int top) {
    auto* button = new QPushButton(GlyphIcon(glyph, 16), caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(ControlFont());
    button->setGeometry(240, top, 81, 25);
    // Enter must never confirm the dialog.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

void TDir::connectControls() {
    connect(BitBtn1, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(PathLabel, &ShortPathLabel::doubleClicked, this,
            [this] { RunGuarded([this] { BitBtn1Click(); }); });
    connect(DirectoryListBox1, &DirectoryTreeList::directoryChanged, this,
            [this](const QString& d) {
                PathLabel->setPath(d);
                DriveComboBox1->showDirectory(d);
            });
    // The chosen volume goes to the list alone. The path label is not set here, as it follows the
    // list through directoryChanged.
    connect(DriveComboBox1, &VolumeSelector::volumeChosen, this,
            [this](const QString& d) { DirectoryListBox1->openDirectory(d); });
}

bool TDir::openDirectory(const QString& dir) {
    return DirectoryListBox1->openDirectory(dir);
}

QString TDir::directory() const {
    return DirectoryListBox1->directory();
}

void TDir::FormActivate() {
    Filespec->setText(FileMask);
}

void TDir::BitBtn1Click() {
    // Stored before accept(), which emits the accepted and finished signals, so that a slot on
    // either one already finds the new mask.
    FileMask = Filespec->text();
    accept();
}

void TDir::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Refills the mask box from FileMask, so text left over from a cancelled use does not come
    // back.
    RunGuarded([this] { FormActivate(); });
    DriveComboBox1->refresh(directory());
    DirectoryListBox1->setFocus();
}
