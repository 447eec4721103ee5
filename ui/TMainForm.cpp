/*
 * Drives the comparison window, in which two directory lists are matched into one grid of markable
 * rows. A chosen directory travels from the dialog through takeConfirmedPath and LoadDir into
 * SourceList or TargetList, and on to Match, which rebuilds grid_ and shows the counts. A newly
 * selected view goes straight to Match. The handlers share the lists and grid_, and code here that
 * alters grid_ must also tell the grid model: it holds a RebuildScope during the change, or calls
 * rowChanged or cellsChanged after it.
 */
#include "ui/TMainForm.h"

#include "compare/GridMarking.h"
#include "compare/MatchPass.h"
#include "compare/MergeModes.h"
#include "listing/DirectoryScan.h"
#include "listing/PathText.h"
#include "ui/AppForms.h"
#include "ui/CaptionPanel.h"
#include "ui/ColumnLayout.h"
#include "ui/CommandGuard.h"
#include "ui/ComparisonView.h"
#include "ui/FileCommands.h"
#include "ui/GridModel.h"
#include "ui/HelpWindow.h"
#include "ui/KolvetResources.h"
#include "ui/ListingPrinter.h"
#include "ui/MessageDialog.h"
#include "ui/NameBytes.h"
#include "ui/TAboutBox.h"
#include "ui/TDir.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int RowHeight = 33;
constexpr int ButtonSize = 25;
constexpr int FirstPanelWidth = 333;

// Keys without a case of their own become Other instead of being dropped, so HandleGridKey is
// still called for them.
GridKey ToGridKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Space:
        return GridKey::Space;
    case Qt::Key_Left:
        return GridKey::Left;
    case Qt::Key_Right:
        return GridKey::Right;
    default:
        return GridKey::Other;
    }
}

KeyShift ToKeyShift(Qt::KeyboardModifiers modifiers) {
    // Qt also reports flags such as the keypad one as modifiers; masking them out lets an arrow
    // key on the keypad count as unshifted. The tests below compare the whole set, so Shift with
    // Ctrl gives ShiftCtrl, while Ctrl with Alt matches none of them and ends as Other.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held == Qt::NoModifier)
        return KeyShift::None;
    if (held == Qt::ShiftModifier)
        return KeyShift::Shift;
    if (held == Qt::ControlModifier)
        return KeyShift::Ctrl;
    if (held == Qt::AltModifier)
        return KeyShift::Alt;
    if (held == (Qt::ShiftModifier | Qt::ControlModifier))
        return KeyShift::ShiftCtrl;
    return KeyShift::Other;
}

// A row of the window's fixed height, holding side-by-side caption panels.
QWidget* NewRow(QWidget* parent, const char* name) {
    auto* row = new QWidget(parent);
    row->setObjectName(QString::fromLatin1(name));
    row->setFixedHeight(RowHeight);
    return row;
}

// A row of the window's fixed height in a one-pixel frame of the given style.
QFrame* NewFramedRow(QWidget* parent, const char* name, int frameStyle) {
    auto* row = new QFrame(parent);
    row->setObjectName(QString::fromLatin1(name));
    row->setFrameStyle(frameStyle);
    row->setLineWidth(1);
    row->setFixedHeight(RowHeight);
    return row;
}

// Ends a grid rebuild however the rebuild itself ends, so the view never stays
// detached from its model.
class RebuildScope {
public:
    // The model must outlive the scope, which keeps a bare pointer to it. Changes to the grid
    // belong between construction and the end of the enclosing block.
    explicit RebuildScope(GridModel* model) : model_(model) { model_->beginRebuild(); }
    ~RebuildScope() { model_->endRebuild(); }
    // A copy would call endRebuild a second time for a single beginRebuild.
    RebuildScope(const RebuildScope&) = delete;
    RebuildScope& operator=(const RebuildScope&) = delete;

private:
    GridModel* model_;
};

} // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Kolvet"));
    setWindowIcon(ProgramIcon());
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildMenu();
    // The rows enter the layout in the order of these calls, which is their order on screen:
    // buttons, paths, grid, counts, progress. The layout has to be set on central beforehand,
    // because the builders fetch it through parent->layout().
    buildSpeedPanel(central);
    buildPathRow(central);
    buildGrid(central);
    buildCountRow(central);
    buildProgressRow(central);
    setCentralWidget(central);
    // The outer 680 x 543 of the window, less a usual frame and title bar.
    resize(672, 515);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TMainForm::~TMainForm() {
    RunGuarded([this] { FormDestroy(); });
}

void TMainForm::buildMenu() {
    File1 = menuBar()->addMenu(QStringLiteral("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    Directory1 = addMenuItem(File1, "Directory1", QStringLiteral("&Source Directory..."),
                             &TMainForm::SourceDirectoryBtnClick);
    TargetDirectory1 =
        addMenuItem(File1, "TargetDirectory1", QStringLiteral("&Target Directory..."),
                    &TMainForm::TargetDirectoryBtnClick);
    CopySelected = addMenuItem(File1, "CopySelected", QStringLiteral("&Copy..."),
                               &TMainForm::CopySelectedClick);
    MoveSelected = addMenuItem(File1, "MoveSelected", QStringLiteral("&Move..."),
                               &TMainForm::MoveSelectedClick);
    DeleteSelected = addMenuItem(File1, "DeleteSelected", QStringLiteral("&Delete..."),
                                 &TMainForm::DeleteSelectedClick);
    Swap = addMenuItem(File1, "Swap", QStringLiteral("S&wap"), &TMainForm::SwapBtnClick);
    MarkAll1 =
        addMenuItem(File1, "MarkAll1", QStringLiteral("M&ark All"), &TMainForm::SpeedMarkBtnClick);
    UnMarkAll1 = addMenuItem(File1, "UnMarkAll1", QStringLiteral("&UnMark All"),
                             &TMainForm::SpeedUnMarkBtnClick);
    File1->addSeparator()->setObjectName(QStringLiteral("N1"));
    PrintListing1 = addMenuItem(File1, "PrintListing1", QStringLiteral("&Print Listing..."),
                                &TMainForm::PrintListing1Click);
    PrinterSetup1 = addMenuItem(File1, "PrinterSetup1", QStringLiteral("Pri&nter Setup..."),
                                &TMainForm::PrinterSetup1Click);
    File1->addSeparator()->setObjectName(QStringLiteral("N3"));
    Exit1 = addMenuItem(File1, "Exit1", QStringLiteral("E&xit"), &TMainForm::Exit1Click);

    Help1 = menuBar()->addMenu(QStringLiteral("&Help"));
    Help1->setObjectName(QStringLiteral("Help1"));
    Contents1 =
        addMenuItem(Help1, "Contents1", QStringLiteral("&Contents"), &TMainForm::Contents1Click);
    Contents1->setShortcut(QKeySequence(Qt::Key_F1));
    Contents1->setShortcutContext(Qt::WindowShortcut);
    Help1->addSeparator()->setObjectName(QStringLiteral("N2"));
    About1 = addMenuItem(Help1, "About1", QStringLiteral("&About..."), &TMainForm::About1Click);
}

// Hands connectCommand an item and no button, where addSpeedButton does the reverse. A menu item
// and a button given the same handler therefore run it in the same way.
QAction* TMainForm::addMenuItem(QMenu* menu, const char* name, const QString& caption,
                                void (TMainForm::*handler)()) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    connectCommand(item, nullptr, handler);
    return item;
}

void TMainForm::connectCommand(QAction* item, QToolButton* button, void (TMainForm::*handler)()) {
    // The member pointer is captured by value because the lambda runs long after this function has
    // returned. Passing the form as context object makes Qt drop the connection when the form is
    // destroyed.
    const auto run = [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); };
    if (item)
        connect(item, &QAction::triggered, this, run);
    if (button)
        connect(button, &QToolButton::clicked, this, run);
}

void TMainForm::buildSpeedPanel(QWidget* parent) {
    SpeedPanel = NewFramedRow(parent, "SpeedPanel", QFrame::Box | QFrame::Raised);
    SpeedCopyBtn = addSpeedButton(SpeedPanel, "SpeedCopyBtn", 8, QStringLiteral("Copy"),
                                  QStringLiteral("copy"), 18, &TMainForm::CopySelectedClick);
    SpeedMoveBtn = addSpeedButton(SpeedPanel, "SpeedMoveBtn", 40, QStringLiteral("Move"),
                                  QStringLiteral("move"), 18, &TMainForm::MoveSelectedClick);
    SpeedDeleteBtn = addSpeedButton(SpeedPanel, "SpeedDeleteBtn", 72, QStringLiteral("Delete"),
                                    QStringLiteral("delete"), 20, &TMainForm::DeleteSelectedClick);
    SpeedSwapBtn = addSpeedButton(SpeedPanel, "SpeedSwapBtn", 104, QStringLiteral("Swap"),
                                  QStringLiteral("swap"), 16, &TMainForm::SwapBtnClick);
    SpeedMarkBtn = addSpeedButton(SpeedPanel, "SpeedMarkBtn", 136, QStringLiteral("Mark All"),
                                  QStringLiteral("markall"), 20, &TMainForm::SpeedMarkBtnClick);
    SpeedUnMarkBtn =
        addSpeedButton(SpeedPanel, "SpeedUnMarkBtn", 168, QStringLiteral("UnMark All"),
                       QStringLiteral("unmarkall"), 20, &TMainForm::SpeedUnMarkBtnClick);
    buildFilesPanel();
    parent->layout()->addWidget(SpeedPanel);
}

QToolButton* TMainForm::addSpeedButton(QWidget* parent, const char* name, int left,
                                       const QString& hint, const QString& glyph, int glyphSize,
                                       void (TMainForm::*handler)()) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, 4, ButtonSize, ButtonSize);
    // A click here does not take the keyboard focus, so a grid that has it goes on receiving keys
    // after the command.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(hint);
    button->setIcon(GlyphIcon(glyph, glyphSize));
    button->setIconSize(QSize(glyphSize, glyphSize));
    connectCommand(nullptr, button, handler);
    return button;
}

void TMainForm::buildFilesPanel() {
    FilesPanel = new QFrame(SpeedPanel);
    FilesPanel->setObjectName(QStringLiteral("FilesPanel"));
    FilesPanel->setFrameStyle(QFrame::Box | QFrame::Raised);
    FilesPanel->setLineWidth(1);
    // Starts at 208, clear of the last speed button, which ends at 168 + 25 = 193. Inside, the
    // three view buttons end at 89, 209 and 305, within the width of 313; a longer caption needs
    // these numbers worked out again.
    FilesPanel->setGeometry(208, 4, 313, 25);
    AllFiles =
        addViewButton("AllFiles", 16, 73, QStringLiteral("A&ll Files"), &TMainForm::AllFilesClick);
    DifferentFiles = addViewButton("DifferentFiles", 96, 113, QStringLiteral("D&ifferent Files"),
                                   &TMainForm::DifferentFilesClick);
    AlikeFiles = addViewButton("AlikeFiles", 216, 89, QStringLiteral("Ali&ke Files"),
                               &TMainForm::AlikeFilesClick);
    updateViewFocusPolicies();
}

QRadioButton* TMainForm::addViewButton(const char* name, int left, int width,
                                       const QString& caption, void (TMainForm::*handler)()) {
    auto* button = new QRadioButton(caption, FilesPanel);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, 4, width, 17);
    // Set before toggled is connected, so building the buttons starts no match pass. Radio buttons
    // with the same parent exclude one another, which leaves AllFiles as the one selected at the
    // start.
    button->setChecked(button->objectName() == QLatin1String("AllFiles"));
    button->installEventFilter(this);
    // Only a newly selected view runs a match pass: toggled(true) comes once
    // per change, never for a click on the button already selected.
    connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
        // A change of view raises toggled on two buttons, the one losing the check and the one
        // gaining it. Both refresh the focus policies, but just the gaining one runs its handler.
        updateViewFocusPolicies();
        if (checked)
            RunGuarded([this, handler] { (this->*handler)(); });
    });
    return button;
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // A true result keeps the key from the button. Keys that stepView declines, such as Space,
    // return false and reach the button as usual.
    if (event->type() == QEvent::KeyPress)
        return stepView(watched, static_cast<QKeyEvent*>(event)->key());
    return QMainWindow::eventFilter(watched, event);
}

// Selecting the neighbouring view here, rather than by the buttons' own arrow
// handling, leaves the focus where the match pass puts it: on the grid. Qt's
// handling would take it back to the button after the pass.
bool TMainForm::stepView(QObject* from, int key) {
    const QList<QRadioButton*> views{AllFiles, DifferentFiles, AlikeFiles};
    const qsizetype at = views.indexOf(qobject_cast<QRadioButton*>(from));
    // The cast gives null for an object that is not a radio button, and null is not among the
    // three views, so such an object ends here too.
    if (at < 0)
        return false;
    qsizetype next = at;
    if (key == Qt::Key_Right || key == Qt::Key_Down)
        next = at + 1;
    else if (key == Qt::Key_Left || key == Qt::Key_Up)
        next = at - 1;
    else
        return false;
    // The ends do not wrap: Left on AllFiles gives -1 and Right on AlikeFiles gives 3, and the
    // selection stays. The key still counts as handled, which keeps Qt's own arrow handling out.
    // Within range, setChecked raises toggled and through it the match pass.
    if (next >= 0 && next < views.size())
        views[next]->setChecked(true);
    return true;
}

// Tab reaches only the selected view button; the arrow keys move between them.
void TMainForm::updateViewFocusPolicies() {
    for (QRadioButton* button : {AllFiles, DifferentFiles, AlikeFiles}) {
        if (button)
            button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void TMainForm::buildPathRow(QWidget* parent) {
    Panel1 = NewRow(parent, "Panel1");
    SourcePanel = addCaptionPanel(Panel1, "SourcePanel", 0);
    TargetPanel = addCaptionPanel(Panel1, "TargetPanel", FirstPanelWidth);
    SpeedSourceBtn =
        addSpeedButton(SourcePanel, "SpeedSourceBtn", 8, QStringLiteral("Source Directory"),
                       QStringLiteral("dirtree"), 20, &TMainForm::SourceDirectoryBtnClick);
    SpeedTargetBtn =
        addSpeedButton(TargetPanel, "SpeedTargetBtn", 8, QStringLiteral("Target Directory"),
                       QStringLiteral("dirtree"), 20, &TMainForm::TargetDirectoryBtnClick);
    // This makes 8 + 25 + 4 = 37 pixels: the left edge of the button, its width and a gap of 4.
    // The 8 repeats the position given to addSpeedButton above, so the two have to change
    // together.
    SourcePanel->setSideMargin(8 + ButtonSize + 4);
    TargetPanel->setSideMargin(8 + ButtonSize + 4);
    parent->layout()->addWidget(Panel1);
}

CaptionPanel* TMainForm::addCaptionPanel(QWidget* parent, const char* name, int left) {
    auto* panel = new CaptionPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    // A starting position only: FormResize later sets the left edge and the width from the grid's
    // columns.
    panel->setGeometry(left, 0, FirstPanelWidth, RowHeight);
    return panel;
}

void TMainForm::buildGrid(QWidget* parent) {
    StringGrid1 = new ComparisonView(grid_, parent);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->onKeyDown = [this](int key, Qt::KeyboardModifiers modifiers) {
        RunGuarded([&] { StringGrid1KeyDown(key, modifiers); });
    };
    StringGrid1->onDoubleClick = [this] { RunGuarded([this] { StringGrid1DblClick(); }); };
    // The grid has the only stretch factor and the other rows have a fixed height, so height
    // gained by the window goes to the grid.
    static_cast<QVBoxLayout*>(parent->layout())->addWidget(StringGrid1, 1);
}

void TMainForm::buildCountRow(QWidget* parent) {
    Panel2 = NewRow(parent, "Panel2");
    SourceFiles = addCaptionPanel(Panel2, "SourceFiles", 0);
    TargetFiles = addCaptionPanel(Panel2, "TargetFiles", FirstPanelWidth);
    parent->layout()->addWidget(Panel2);
}

void TMainForm::buildProgressRow(QWidget* parent) {
    Panel4 = NewFramedRow(parent, "Panel4", QFrame::Panel | QFrame::Raised);
    auto* layout = new QVBoxLayout(Panel4);
    layout->setContentsMargins(1, 1, 1, 1);
    Gauge1 = new QProgressBar(Panel4);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    Gauge1->setTextVisible(true);
    Gauge1->setFormat(QStringLiteral("%p%"));
    Gauge1->setAlignment(Qt::AlignCenter);
    // A black bar on white, the percentage readable over both.
    QPalette gauge = Gauge1->palette();
    gauge.setColor(QPalette::Highlight, Qt::black);
    gauge.setColor(QPalette::HighlightedText, Qt::white);
    gauge.setColor(QPalette::Base, Qt::white);
    gauge.setColor(QPalette::Window, Qt::white);
    gauge.setColor(QPalette::Text, Qt::black);
    Gauge1->setPalette(gauge);
    // Panel4 has a fixed height, so showing or hiding the gauge does not shift the rows above it.
    Gauge1->setVisible(false);
    layout->addWidget(Gauge1);
    parent->layout()->addWidget(Panel4);
}

MatchMode TMainForm::matchMode() const {
    if (AllFiles->isChecked())
        return MatchMode::All;
    if (DifferentFiles->isChecked())
        return MatchMode::Different;
    // The view buttons are exclusive and one of them starts out checked, so when the first two are
    // not checked the third one is.
    return MatchMode::Alike;
}

// CurrentList decides which side is filled, so the caller has to point it at the list for this
// path first. While it is null the scan is skipped and the lists are matched as they stand.
void TMainForm::LoadDir(const QString& path) {
    if (CurrentList)
        ScanDirectory(NameBytes(path), *CurrentList);
    Match();
}

// Touches these four controls and not the cursor of the whole application. Unsetting restores no
// saved shape; it lets the control inherit its parent's cursor again.
void TMainForm::setMatchCursors(bool busy) {
    for (QWidget* control :
         {static_cast<QWidget*>(AllFiles), static_cast<QWidget*>(DifferentFiles),
          static_cast<QWidget*>(AlikeFiles), static_cast<QWidget*>(StringGrid1)}) {
        if (busy)
            control->setCursor(Qt::WaitCursor);
        else
            control->unsetCursor();
    }
}

void TMainForm::Match() {
    setMatchCursors(true);
    // The cursors come back even when the pass fails, so the window never
    // shows busy while it waits for input.
    struct CursorsBack {
        TMainForm* form;
        ~CursorsBack() { form->setMatchCursors(false); }
    } cursorsBack{this};
    MatchCounts counts;
    {
        // The inner block ends the rebuild before the focus and scrolling calls below, which need
        // the view attached to the finished grid.
        RebuildScope rebuild(StringGrid1->gridModel());
        counts = RunMatchPass(matchMode(), SourceList, TargetList, grid_);
    }
    StringGrid1->setFocus();
    StringGrid1->showGridCurrentCell();
    SourceFiles->setCaption(QString::number(counts.source) + QStringLiteral(" File(s)"));
    TargetFiles->setCaption(QString::number(counts.target) + QStringLiteral(" File(s)"));
    // A new row count can bring in or remove the scroll bar. That changes the viewport width from
    // which the columns are worked out, even though the window has kept its size.
    FormResize();
}

void TMainForm::FormResize() {
    // Lay the grid out now, so that its scroll bar is shown or hidden for the
    // present row count before its width is read.
    StringGrid1->doItemsLayout();
    // The viewport leaves out the space of a visible scroll bar, so the panels follow the columns
    // as they are seen.
    const ColumnLayout columns = ColumnLayout::forGridWidth(StringGrid1->viewport()->width());
    StringGrid1->setListingColumnWidth(columns.listing);
    // In a very narrow window a computed width can fall below zero, and qMax turns that into an
    // empty panel. The path row and the count row use the same edges, which keeps both aligned
    // with the grid.
    SourcePanel->setGeometry(0, 0, qMax(0, columns.sourceWidth), RowHeight);
    TargetPanel->setGeometry(columns.targetLeft, 0, qMax(0, columns.targetWidth), RowHeight);
    SourceFiles->setGeometry(0, 0, qMax(0, columns.sourceWidth), RowHeight);
    TargetFiles->setGeometry(columns.targetLeft, 0, qMax(0, columns.targetWidth), RowHeight);
}

void TMainForm::FormShow() {
    FormResize();
    // The mask the dialog starts with. As soon as a panel has a caption, openDialogOn replaces it
    // with the mask from that caption.
    AppForms::Dir()->FileMask = QStringLiteral("*.*");
    SourceList.clear();
    TargetList.clear();
    StringGrid1->setFocus();
}

void TMainForm::FormDestroy() {
    SourceList.clear();
    TargetList.clear();
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Show events come again, for instance when a minimised window returns. Running FormShow then
    // would empty both lists while the grid still displayed their files.
    if (shown_)
        return;
    // Set before the call, so that a FormShow that fails is not run again by the next show event.
    shown_ = true;
    RunGuarded([this] { FormShow(); });
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    RunGuarded([this] { FormResize(); });
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (help_)
        help_->close();
    QMainWindow::closeEvent(event);
}

void TMainForm::Exit1Click() {
    close();
}

void TMainForm::About1Click() {
    AppForms::AboutBox()->exec();
}

// Makes the help window on first use and hands out the same one afterwards. Until then help_ is
// null, which closeEvent has to allow for.
HelpWindow* TMainForm::helpWindow() {
    if (!help_)
        help_ = new HelpWindow(this);
    return help_;
}

void TMainForm::Contents1Click() {
    helpWindow()->showContents();
}

// The three view handlers make the same call: by the time toggled arrives the button is already
// checked, so Match finds the mode through matchMode().
void TMainForm::AllFilesClick() {
    Match();
}
void TMainForm::DifferentFilesClick() {
    Match();
}
void TMainForm::AlikeFilesClick() {
    Match();
}

// This and the next two fill the grid for a fixed mode, whichever view button is checked, and
// leave the counts, the focus and the cursors alone, unlike Match. The leading :: is needed
// because the member of the same name hides the free function.
void TMainForm::MatchAllFiles() {
    RebuildScope rebuild(StringGrid1->gridModel());
    ::MatchAllFiles(SourceList, TargetList, grid_);
}

void TMainForm::MatchDifferentFiles() {
    RebuildScope rebuild(StringGrid1->gridModel());
    ::MatchDifferentFiles(SourceList, TargetList, grid_);
}

void TMainForm::MatchAlikeFiles() {
    RebuildScope rebuild(StringGrid1->gridModel());
    ::MatchAlikeFiles(SourceList, TargetList, grid_);
}

void TMainForm::StringGrid1DblClick() {
    ToggleCurrentMark(grid_);
    StringGrid1->gridModel()->rowChanged(grid_.currentRow());
}

void TMainForm::StringGrid1KeyDown(int qtKey, Qt::KeyboardModifiers modifiers) {
    // Read before the key is handled, so that the row reported as changed is the one the key was
    // pressed on, even if the handling moves the current row.
    const int row = grid_.currentRow();
    HandleGridKey(grid_, ToGridKey(qtKey), ToKeyShift(modifiers));
    StringGrid1->gridModel()->rowChanged(row);
}

void TMainForm::SpeedMarkBtnClick() {
    MarkAll(grid_);
    StringGrid1->gridModel()->cellsChanged();
}

void TMainForm::SpeedUnMarkBtnClick() {
    UnMarkAll(grid_);
    StringGrid1->gridModel()->cellsChanged();
}

// Exchanges lists, path captions, file counts and grid sides without a scan or a match pass. They
// have to change together, or one directory's files would stand under the path of the other.
void TMainForm::SwapBtnClick() {
    DirectoryList held;
    // The next call overwrites SourceList, so its entries have to be in held by then.
    held.replaceBy(SourceList);
    SourceList.replaceBy(TargetList);
    TargetList.replaceBy(held);
    const QString sourceCaption = SourcePanel->caption();
    SourcePanel->setCaption(TargetPanel->caption());
    TargetPanel->setCaption(sourceCaption);
    const QString sourceCount = SourceFiles->caption();
    SourceFiles->setCaption(TargetFiles->caption());
    TargetFiles->setCaption(sourceCount);
    {
        RebuildScope rebuild(StringGrid1->gridModel());
        SwapGridSides(grid_);
    }
    StringGrid1->showGridCurrentCell();
}

void TMainForm::CopySelectedClick() {
    CopyMove(QStringLiteral("Copy"));
}
void TMainForm::MoveSelectedClick() {
    CopyMove(QStringLiteral("Move"));
}
// Copy and Move differ just in the word passed on. The FileCommands object is a temporary that
// lasts for this one call.
void TMainForm::CopyMove(const QString& operation) {
    FileCommands(*this).copyMove(operation);
}
void TMainForm::DeleteSelectedClick() {
    FileCommands(*this).deleteMarked();
}
void TMainForm::PrintListing1Click() {
    // Built anew for each printing, so the listing takes the grid and the captions as they are at
    // that moment, after a swap too.
    const ListingLayout layout(grid_, SourcePanel->caption().toStdString(),
                               TargetPanel->caption().toStdString());
    ListingPrinter::instance().printListing(layout, this);
}
void TMainForm::PrinterSetup1Click() {
    ListingPrinter::instance().setUpPrinter(this);
}

void TMainForm::SourceDirectoryBtnClick() {
    selectPath(Side::Source);
}
void TMainForm::TargetDirectoryBtnClick() {
    selectPath(Side::Target);
}
void TMainForm::ChooseSourcePath(const QString& path) {
    choosePath(Side::Source, path);
}
void TMainForm::ChooseTargetPath(const QString& path) {
    choosePath(Side::Target, path);
}

// Has to agree with listOf on the meaning of Side, because takeConfirmedPath uses both to pair a
// caption with its list.
CaptionPanel* TMainForm::panelOf(Side side) const {
    return side == Side::Source ? SourcePanel : TargetPanel;
}

DirectoryList& TMainForm::listOf(Side side) {
    return side == Side::Source ? SourceList : TargetList;
}

void TMainForm::selectPath(Side side) {
    const QString caption = panelOf(side)->caption();
    // With an empty caption the dialog keeps the directory and mask it last had, even if those
    // were used for the other side.
    if (!caption.isEmpty())
        openDialogOn(caption);
    // Cancelling returns before the form is touched, so caption, list and grid stay as they were.
    if (AppForms::Dir()->exec() != QDialog::Accepted)
        return;
    takeConfirmedPath(side);
}

// Does the work of selectPath without showing the dialog, which merely carries the directory and
// mask. A path that cannot be opened throws in openDialogOn, before the side's caption or list
// changes.
void TMainForm::choosePath(Side side, const QString& path) {
    openDialogOn(path);
    takeConfirmedPath(side);
}

void TMainForm::openDialogOn(const QString& caption) {
    const std::string path = NameBytes(caption);
    TDir* dir = AppForms::Dir();
    // A failed openDirectory changes nothing, and the throw comes before FileMask is assigned, so
    // the dialog keeps both its former directory and its former mask.
    if (!dir->openDirectory(NameText(DirectoryPart(path))))
        throw KolvetIOError("Invalid filename");
    dir->FileMask = NameText(MaskPart(path));
}

void TMainForm::takeConfirmedPath(Side side) {
    const TDir* dir = AppForms::Dir();
    QString caption = dir->directory();
    if (!caption.endsWith(QLatin1Char('/')))
        caption += QLatin1Char('/');
    caption += dir->FileMask;
    CaptionPanel* panel = panelOf(side);
    panel->setCaption(caption);
    DirectoryList& list = listOf(side);
    // Emptied before the scan, so entries of the former directory are gone even if the new one
    // cannot be read.
    list.clear();
    // LoadDir scans into the list that CurrentList points at, so this has to come before the call.
    CurrentList = &list;
    LoadDir(panel->caption());
    FormResize();
}
