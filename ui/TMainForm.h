#pragma once

#include "compare/ComparisonGrid.h"
#include "compare/MatchMode.h"
#include "listing/DirectoryList.h"

#include <QMainWindow>
#include <QString>

class CaptionPanel;
class ComparisonView;
class HelpWindow;
class QAction;
class QFrame;
class QMenu;
class QProgressBar;
class QRadioButton;
class QToolButton;

// The main window: menu, toolbar, view buttons, the two path captions, the
// comparison grid, the two file counts and the gauge. It owns both directory
// lists and the comparison grid. Every command handler is run from its menu
// item or button inside the command guard, so a failure shows the default
// error box and the window goes on.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The two sides' files as last read, and the list the next scan fills
    // (nullptr until a command sets it).
    DirectoryList SourceList;
    DirectoryList TargetList;
    DirectoryList* CurrentList = nullptr;

    ComparisonGrid& grid() { return grid_; }
    const ComparisonGrid& grid() const { return grid_; }

    // The selected view, from the three view buttons.
    MatchMode matchMode() const;

    // Fills CurrentList from path (a directory, "/" and a mask) and runs the
    // match pass. The caller has emptied CurrentList. A missing or unreadable
    // directory adds nothing; nothing is reported.
    void LoadDir(const QString& path);
    // Rebuilds the grid from both lists under the selected view: all marks
    // go, the current cell is (0, 0), the grid has the focus, both counts and
    // the column widths are brought up to date.
    void Match();
    // The column-width rule on the grid viewport's present width.
    void FormResize();

    // The side chosen as path selection would leave it, without the dialog:
    // the dialog opens path's directory and takes its mask, then the side's
    // caption, list and the grid are set. Throws KolvetIOError when the
    // directory cannot be opened, leaving everything unchanged.
    void ChooseSourcePath(const QString& path);
    void ChooseTargetPath(const QString& path);

    // Command handlers (run through the guard by their menu items and buttons;
    // they may throw, the guard reports it).
    void SourceDirectoryBtnClick();
    void TargetDirectoryBtnClick();
    void CopySelectedClick();
    void MoveSelectedClick();
    void DeleteSelectedClick();
    void SwapBtnClick();
    void SpeedMarkBtnClick();
    void SpeedUnMarkBtnClick();
    void PrintListing1Click();
    void PrinterSetup1Click();
    void Exit1Click();
    void Contents1Click();
    void About1Click();
    void AllFilesClick();
    void DifferentFilesClick();
    void AlikeFilesClick();
    void StringGrid1DblClick();
    void StringGrid1KeyDown(int qtKey, Qt::KeyboardModifiers modifiers);
    void FormShow();
    void FormDestroy();

    // The merge of one view alone, appending to a grid that the match pass
    // has emptied (Match runs the whole pass); and the copy or move of the
    // marked files with the operation word "Copy" or "Move".
    void MatchAllFiles();
    void MatchDifferentFiles();
    void MatchAlikeFiles();
    void CopyMove(const QString& operation);

    // Controls, named as their objectName.
    QFrame* SpeedPanel = nullptr;
    QToolButton* SpeedCopyBtn = nullptr;
    QToolButton* SpeedMoveBtn = nullptr;
    QToolButton* SpeedDeleteBtn = nullptr;
    QToolButton* SpeedSwapBtn = nullptr;
    QToolButton* SpeedMarkBtn = nullptr;
    QToolButton* SpeedUnMarkBtn = nullptr;
    QFrame* FilesPanel = nullptr;
    QRadioButton* AllFiles = nullptr;
    QRadioButton* DifferentFiles = nullptr;
    QRadioButton* AlikeFiles = nullptr;
    QWidget* Panel1 = nullptr;
    CaptionPanel* SourcePanel = nullptr;
    CaptionPanel* TargetPanel = nullptr;
    QToolButton* SpeedSourceBtn = nullptr;
    QToolButton* SpeedTargetBtn = nullptr;
    ComparisonView* StringGrid1 = nullptr;
    QWidget* Panel2 = nullptr;
    CaptionPanel* SourceFiles = nullptr;
    CaptionPanel* TargetFiles = nullptr;
    QFrame* Panel4 = nullptr;
    QProgressBar* Gauge1 = nullptr;

    // Menu items, named as their objectName.
    QMenu* File1 = nullptr;
    QAction* Directory1 = nullptr;
    QAction* TargetDirectory1 = nullptr;
    QAction* CopySelected = nullptr;
    QAction* MoveSelected = nullptr;
    QAction* DeleteSelected = nullptr;
    QAction* Swap = nullptr;
    QAction* MarkAll1 = nullptr;
    QAction* UnMarkAll1 = nullptr;
    QAction* PrintListing1 = nullptr;
    QAction* PrinterSetup1 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Contents1 = nullptr;
    QAction* About1 = nullptr;

    // The help window, created when first asked for.
    HelpWindow* helpWindow();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The arrow keys on a view button select the neighbouring view.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Side { Source, Target };

    void buildMenu();
    QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption,
                         void (TMainForm::*handler)());
    void buildSpeedPanel(QWidget* parent);
    // A toolbar-style button that runs handler, guarded, when clicked.
    QToolButton* addSpeedButton(QWidget* parent, const char* name, int left, const QString& hint,
                                const QString& glyph, int glyphSize, void (TMainForm::*handler)());
    void buildFilesPanel();
    QRadioButton* addViewButton(const char* name, int left, int width, const QString& caption,
                                void (TMainForm::*handler)());
    void buildPathRow(QWidget* parent);
    CaptionPanel* addCaptionPanel(QWidget* parent, const char* name, int left);
    void buildGrid(QWidget* parent);
    void buildCountRow(QWidget* parent);
    void buildProgressRow(QWidget* parent);
    void connectCommand(QAction* item, QToolButton* button, void (TMainForm::*handler)());
    void updateViewFocusPolicies();
    bool stepView(QObject* from, int key);
    void setMatchCursors(bool busy);

    void selectPath(Side side);
    void choosePath(Side side, const QString& path);
    CaptionPanel* panelOf(Side side) const;
    DirectoryList& listOf(Side side);
    void openDialogOn(const QString& caption);
    void takeConfirmedPath(Side side);

    ComparisonGrid grid_;
    HelpWindow* help_ = nullptr;
    bool shown_ = false;
};
