#pragma once

#include <QDialog>
#include <QString>

class DirectoryTreeList;
class QLabel;
class QLineEdit;
class QPushButton;
class ShortPathLabel;
class VolumeSelector;

// The directory dialog: the user opens a directory in the tree list (or picks
// a volume) and types a file mask. OK takes the mask into FileMask and closes
// with Accepted; Cancel, Escape or closing the window closes with Rejected.
// Enter never confirms. The dialog keeps its open directory and FileMask from
// one use to the next; its list starts at the program's working directory.
class TDir : public QDialog {
    Q_OBJECT
public:
    explicit TDir(QWidget* parent = nullptr);

    // The mask shown on each opening and yielded by OK.
    QString FileMask;

    // Opens dir in the directory list. Returns false, changing nothing, when
    // dir is not a directory.
    bool openDirectory(const QString& dir);
    // The directory open in the list: "/" for the root, otherwise without a
    // trailing "/".
    QString directory() const;

    // Each showing fills the mask box from FileMask.
    void FormActivate();
    // Takes the mask box into FileMask and closes with Accepted.
    void BitBtn1Click();

    QLabel* Label2 = nullptr;
    ShortPathLabel* PathLabel = nullptr;
    DirectoryTreeList* DirectoryListBox1 = nullptr;
    QLabel* Label1 = nullptr;
    VolumeSelector* DriveComboBox1 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Filespec = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* addLabel(const char* name, const QString& caption, int left, int top, QWidget* buddy);
    QPushButton* addButton(const char* name, const QString& caption, const QString& glyph, int top);
    void buildControls();
    void connectControls();
};
