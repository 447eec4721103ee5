/*
 * Drives the comparison grid in the main form with real key and mouse events, then reads the
 * outcome from the grid data, the table model and the painted pixels. One form serves the whole
 * run: initTestCase creates it and writes the two fixture directories, init loads them again
 * before each test and each data row, and cleanupTestCase destroys the forms. A test may therefore
 * leave marks or other directories behind, but must itself restore the window's size and focus.
 * Most checks go through setCurrent, which moves the current cell by way of the view, and
 * cellRect, which gives a cell's place in the viewport.
 */
#include "compare/GridMarking.h"
#include "support/TestDir.h"
#include "ui/AppForms.h"
#include "ui/CaptionPanel.h"
#include "ui/ComparisonView.h"
#include "ui/GridCellDelegate.h"
#include "ui/GridModel.h"
#include "ui/KolvetResources.h"
#include "ui/TMainForm.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QtTest>

#include <memory>

namespace {

// Model indexes and the tables' int columns need plain numbers. The test names call TargetMark
// column two and TargetLine column 3.
constexpr int SourceMark = static_cast<int>(GridColumn::SourceMark);
constexpr int SourceLine = static_cast<int>(GridColumn::SourceLine);
constexpr int TargetMark = static_cast<int>(GridColumn::TargetMark);
constexpr int TargetLine = static_cast<int>(GridColumn::TargetLine);

// Rows of the two fixture directories, in name order.
enum FixtureRow {
    SourceOnlyRow,  // a.txt
    EqualRow,       // b.txt, same time on both sides
    NewerSourceRow, // c.txt
    NewerTargetRow, // d.txt
    TargetOnlyRow,  // e.txt
    // Comes to 5: each directory holds four files, but b.txt, c.txt and d.txt share a row with
    // their namesakes.
    FixtureRows
};

const QString LongName =
    QStringLiteral("a_name_much_longer_than_any_listing_column_could_hold.txt");

// Strict enough to leave out the pale edges of smoothed glyphs: 128, 128, 255 fails on red. The
// tests therefore ask whether there is some blue, not how much.
bool isBlue(QRgb pixel) {
    return qBlue(pixel) > 200 && qRed(pixel) < 90 && qGreen(pixel) < 90;
}
// Blue text counts as dark too. The lightest pixel isBlue accepts, 89, 89, 255, has a qGray of
// 114, still below 128.
bool isDark(QRgb pixel) {
    return qGray(pixel) < 128;
}

// Both ends are included, since QRect's right() and bottom() are the last pixels inside it. The
// area must lie within the image, and a rectangle taken from the widget fits only while one
// logical pixel is one image pixel.
int countPixels(const QImage& image, const QRect& area, bool (*test)(QRgb)) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

} // namespace

class tst_GridView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void modelPassesTheModelTester();
    void modelAnswersPerCell_data();
    void modelAnswersPerCell();
    void viewHasTheGridSettings();
    void columnTwoStaysZeroWideAtAnyWidth();

    void arrowKeysStepOverColumnTwo_data();
    void arrowKeysStepOverColumnTwo();
    void spaceTogglesAndMoves_data();
    void spaceTogglesAndMoves();
    void clickMakesTheCellCurrent_data();
    void clickMakesTheCellCurrent();
    void clickNeverLandsOnColumnTwo_data();
    void clickNeverLandsOnColumnTwo();
    void doubleClickTogglesTheClickedRow_data();
    void doubleClickTogglesTheClickedRow();

    void newerFileIsDrawnBlue();
    void checkMarkDrawnOnlyWhereMarked();
    void currentCellShowsFocusOrHighlight();
    void longNameKeepsSizeAndTimeVisible();
    void narrowColumnShowsTheLineFromItsStart_data();
    void narrowColumnShowsTheLineFromItsStart();
    void emptyGridDrawsNoMarkAndNoEmphasis();

    void swapExchangesTheSides();
    void swapKeepsTheViewWhereItWas();

private:
    // These stay outside the slots section, as Qt Test would run a private slot without arguments
    // as a test.
    void loadFixture();
    void loadSides(const TestDir& source, const TestDir& target);
    QImage renderGrid(int currentColumn, int currentRow);
    QRect cellRect(int col, int row) const;
    void setCurrent(int col, int row);
    // Looks at the source side only. After a swap the marks stand in TargetMark and have to be
    // read from the grid directly.
    CellKind markOf(int row) const { return grid().cell(SourceMark, row).kind; }
    const ComparisonGrid& grid() const { return form_->grid(); }

    // Both pointers are borrowed: AppForms creates and destroys the form, and the view is found
    // among the form's children.
    TMainForm* form_ = nullptr;
    ComparisonView* view_ = nullptr;
    // Written once and kept for the whole run, because init() has the form read these directories
    // again each time.
    std::unique_ptr<TestDir> source_;
    std::unique_ptr<TestDir> target_;
};

void tst_GridView::initTestCase() {
    InitKolvetResources();
    AppForms::create();
    form_ = AppForms::MainForm();
    form_->show();
    // The tests below need real cell rectangles and a window that takes events, so nothing goes on
    // until it is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    view_ = form_->findChild<ComparisonView*>(QStringLiteral("StringGrid1"));
    // A failure here keeps Qt Test from running the tests, which is why they use view_ without
    // checking it.
    QVERIFY(view_);

    // Paired files have the same contents, so only their times differ: c.txt is newer in the
    // source, d.txt in the target, and b.txt has one time on both sides.
    const std::time_t older = TestDir::localTime(2020, 3, 1, 9, 30, 0);
    const std::time_t newer = TestDir::localTime(2021, 6, 2, 14, 45, 0);
    source_ = std::make_unique<TestDir>();
    target_ = std::make_unique<TestDir>();
    source_->write("a.txt", "a", older);
    source_->write("b.txt", "bb", older);
    source_->write("c.txt", "ccc", newer);
    source_->write("d.txt", "dddd", older);
    target_->write("b.txt", "bb", older);
    target_->write("c.txt", "ccc", older);
    target_->write("d.txt", "dddd", newer);
    target_->write("e.txt", "eeeee", older);
}

// Brings back the unmarked state the tests start from. Toggling a mark off would not do, as that
// leaves the cell Blank instead of Empty.
void tst_GridView::init() {
    loadFixture();
}

void tst_GridView::cleanupTestCase() {
    AppForms::destroy();
}

void tst_GridView::loadFixture() {
    loadSides(*source_, *target_);
}

// The mask is appended to dir() as it stands, so dir() has to end in a separator.
void tst_GridView::loadSides(const TestDir& source, const TestDir& target) {
    form_->ChooseSourcePath(QString::fromStdString(source.dir() + "*.*"));
    form_->ChooseTargetPath(QString::fromStdString(target.dir() + "*.*"));
}

// Takes the column first, as the grid does, while the model's index() takes the row first. The
// rectangle is in viewport coordinates and so moves when the view scrolls.
QRect tst_GridView::cellRect(int col, int row) const {
    return view_->visualRect(view_->gridModel()->index(row, col));
}

// Moves the view's current cell and checks that the grid followed. A failed QCOMPARE leaves only
// this helper: the test is marked as failed, but its remaining lines still run.
void tst_GridView::setCurrent(int col, int row) {
    view_->setCurrentIndex(view_->gridModel()->index(row, col));
    QCOMPARE(grid().currentColumn(), col);
    QCOMPARE(grid().currentRow(), row);
}

// Moving the current cell comes first because it is painted differently from the others. Callers
// park it on a cell they do not measure. The image has the viewport's origin, so cellRect()
// applies to it unchanged.
QImage tst_GridView::renderGrid(int currentColumn, int currentRow) {
    setCurrent(currentColumn, currentRow);
    return view_->viewport()->grab().toImage();
}

// ---------------------------------------------------------------------------
// The table model

void tst_GridView::modelPassesTheModelTester() {
    // Has to exist before the clicks below, since it checks the model whenever the model signals a
    // change. It reports through Qt Test, so the calls that follow need no checks of their own.
    QAbstractItemModelTester tester(view_->gridModel(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    form_->SpeedMarkBtnClick();
    form_->SwapBtnClick();
    form_->Match();
    form_->SwapBtnClick();
    form_->SpeedUnMarkBtnClick();
}

void tst_GridView::modelAnswersPerCell_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<QString>("targetName");
    QTest::addColumn<bool>("sourceNewer");
    QTest::addColumn<bool>("targetNewer");
    QTest::newRow("source only") << int(SourceOnlyRow) << "a.txt"
                                 << "" << false << false;
    QTest::newRow("equal stamps emphasise neither") << int(EqualRow) << "b.txt"
                                                    << "b.txt" << false << false;
    QTest::newRow("newer source") << int(NewerSourceRow) << "c.txt"
                                  << "c.txt" << true << false;
    QTest::newRow("newer target") << int(NewerTargetRow) << "d.txt"
                                  << "d.txt" << false << true;
    // A file without a partner is never expected to be newer, because there is no time to compare
    // it with.
    QTest::newRow("target only") << int(TargetOnlyRow) << ""
                                 << "e.txt" << false << false;
}

void tst_GridView::modelAnswersPerCell() {
    QFETCH(int, row);
    QFETCH(QString, sourceName);
    QFETCH(QString, targetName);
    QFETCH(bool, sourceNewer);
    QFETCH(bool, targetNewer);
    const GridModel* model = view_->gridModel();
    QCOMPARE(model->rowCount(), int(FixtureRows));
    const QModelIndex source = model->index(row, SourceLine);
    const QModelIndex target = model->index(row, TargetLine);

    QCOMPARE(source.data(Qt::ToolTipRole).toString(), sourceName);
    QCOMPARE(target.data(Qt::ToolTipRole).toString(), targetName);
    QCOMPARE(source.data(GridModel::NewerRole).toBool(), sourceNewer);
    QCOMPARE(target.data(GridModel::NewerRole).toBool(), targetNewer);
    for (const QModelIndex& line : {source, target}) {
        const QString text = line.data(Qt::DisplayRole).toString();
        const QString name = line.data(GridModel::NameRole).toString();
        if (name.isEmpty()) {
            // The side without a file shows one space, not an empty text, and has none of the
            // parts checked below.
            QCOMPARE(text, QStringLiteral(" "));
            continue;
        }
        // One leading space, 12 characters for the name and a tail of 31 make 44. For a.txt that
        // means 5 letters and 7 spaces of padding before the tail.
        QCOMPARE(text.size(), 44);
        QVERIFY(text.startsWith(QLatin1Char(' ') + name));
        QVERIFY(text.endsWith(line.data(GridModel::TailRole).toString()));
        QCOMPARE(line.data(GridModel::TailRole).toString().size(), 31);
    }
    QVERIFY(!model->index(row, SourceMark).data(GridModel::MarkedRole).toBool());
    // The zero-width column is disabled, and Qt's item views do not let the user act on a disabled
    // item.
    QVERIFY(!(model->flags(model->index(row, TargetMark)) & Qt::ItemIsEnabled));
    QVERIFY(model->flags(model->index(row, SourceMark)) & Qt::ItemIsEnabled);
}

// ---------------------------------------------------------------------------
// The view's settings

void tst_GridView::viewHasTheGridSettings() {
    QVERIFY(view_->horizontalHeader()->isHidden());
    QVERIFY(view_->verticalHeader()->isHidden());
    QCOMPARE(view_->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QCOMPARE(view_->horizontalHeader()->sectionResizeMode(1), QHeaderView::Fixed);
    for (int row = 0; row < FixtureRows; ++row)
        QCOMPARE(view_->rowHeight(row), 18);
    QCOMPARE(view_->cellWidth(SourceMark), 18);
    QCOMPARE(view_->cellWidth(TargetMark), 0);
    // The listings must stay equally wide.
    QCOMPARE(view_->cellWidth(SourceLine), view_->cellWidth(TargetLine));
    QVERIFY(view_->cellWidth(SourceLine) > 300);
    QCOMPARE(view_->frameShape(), QFrame::NoFrame);
    QCOMPARE(view_->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view_->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(view_->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(view_->selectionBehavior(), QAbstractItemView::SelectItems);
    QVERIFY(view_->showGrid());
    // Tab is left to move the focus between controls instead of walking through the cells.
    QVERIFY(!view_->tabKeyNavigation());
    const QFont font = view_->font();
    QCOMPARE(font.family(), QStringLiteral("Courier New"));
    QCOMPARE(font.pixelSize(), 12);
    QVERIFY(font.bold());
    // QFont repeats what was asked for, while QFontInfo describes the font really in use. Even a
    // substitute for Courier New must have a fixed pitch, or the padded columns would not line up.
    QVERIFY(QFontInfo(font).fixedPitch());
}

void tst_GridView::columnTwoStaysZeroWideAtAnyWidth() {
    for (const int width : {300, 672, 1000}) {
        form_->resize(width, 515);
        // Lets the pending resize and layout events run, so that the column widths belong to the
        // new size.
        QCoreApplication::processEvents();
        QCOMPARE(view_->cellWidth(TargetMark), 0);
        QCOMPARE(view_->cellWidth(SourceLine), view_->cellWidth(TargetLine));
    }
    // A negative width counts as zero.
    view_->setListingColumnWidth(-10);
    QCOMPARE(view_->cellWidth(SourceLine), 0);
    // The loop ends at 1000 pixels and init() does not touch the window's size, so later tests
    // rely on this.
    form_->resize(672, 515);
    QCoreApplication::processEvents();
}

// ---------------------------------------------------------------------------
// Keys and the mouse, through the real grid control

void tst_GridView::arrowKeysStepOverColumnTwo_data() {
    QTest::addColumn<int>("startColumn");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("endColumn");
    // A plain step from either listing would stop on the TargetMark column, which has no width and
    // would hide the current cell.
    QTest::newRow("right from source line lands on target line")
        << SourceLine << int(Qt::Key_Right) << 0 << TargetLine;
    QTest::newRow("left from target line lands on source line")
        << TargetLine << int(Qt::Key_Left) << 0 << SourceLine;
    QTest::newRow("shift left from target line lands on source line")
        << TargetLine << int(Qt::Key_Left) << int(Qt::ShiftModifier) << SourceLine;
    QTest::newRow("left in source line goes to source mark")
        << SourceLine << int(Qt::Key_Left) << 0 << SourceMark;
    QTest::newRow("right in source mark goes to source line")
        << SourceMark << int(Qt::Key_Right) << 0 << SourceLine;
    // At the outer columns the key changes nothing: the current cell neither wraps round nor
    // changes its row.
    QTest::newRow("right in target line stays")
        << TargetLine << int(Qt::Key_Right) << 0 << TargetLine;
    QTest::newRow("left in source mark stays")
        << SourceMark << int(Qt::Key_Left) << 0 << SourceMark;
}

void tst_GridView::arrowKeysStepOverColumnTwo() {
    QFETCH(int, startColumn);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, endColumn);
    setCurrent(startColumn, EqualRow);

    QTest::keyClick(view_, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // Grid and view each keep a current cell of their own, and the two have to agree after the
    // key.
    QCOMPARE(grid().currentColumn(), endColumn);
    QCOMPARE(view_->currentIndex().column(), endColumn);
    QCOMPARE(grid().currentRow(), int(EqualRow));
}

void tst_GridView::spaceTogglesAndMoves_data() {
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("endRow");
    QTest::addColumn<bool>("marks");
    QTest::newRow("no shift moves down") << int(EqualRow) << 0 << int(NewerSourceRow) << true;
    QTest::newRow("shift moves up")
        << int(EqualRow) << int(Qt::ShiftModifier) << int(SourceOnlyRow) << true;
    QTest::newRow("ctrl moves down")
        << int(EqualRow) << int(Qt::ControlModifier) << int(NewerSourceRow) << true;
    // Ctrl overrides Shift: from row 1 this goes to row 2, where Shift alone goes to row 0.
    QTest::newRow("shift ctrl moves down")
        << int(EqualRow) << int(Qt::ShiftModifier | Qt::ControlModifier) << int(NewerSourceRow)
        << true;
    QTest::newRow("shift on the first row stays")
        << int(SourceOnlyRow) << int(Qt::ShiftModifier) << int(SourceOnlyRow) << true;
    // A row without a source file cannot be marked, yet the key still moves, here from row 4 to
    // row 3.
    QTest::newRow("target only moves without a mark")
        << int(TargetOnlyRow) << int(Qt::ShiftModifier) << int(NewerTargetRow) << false;
    QTest::newRow("last row stays") << int(TargetOnlyRow) << 0 << int(TargetOnlyRow) << false;
}

void tst_GridView::spaceTogglesAndMoves() {
    QFETCH(int, startRow);
    QFETCH(int, modifiers);
    QFETCH(int, endRow);
    QFETCH(bool, marks);
    setCurrent(SourceLine, startRow);

    QTest::keyClick(view_, Qt::Key_Space, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(markOf(startRow), marks ? CellKind::Check : CellKind::Empty);
    QCOMPARE(grid().currentRow(), endRow);
    QCOMPARE(view_->currentIndex().row(), endRow);
    QCOMPARE(grid().currentColumn(), SourceLine);

    // The first key press moved on, so the current cell has to return before the same row can be
    // toggled again.
    setCurrent(SourceLine, startRow);
    QTest::keyClick(view_, Qt::Key_Space, Qt::KeyboardModifiers(modifiers));
    // A mark taken off leaves Blank, whereas a cell that was never marked, or cannot be, is Empty.
    QCOMPARE(markOf(startRow), marks ? CellKind::Blank : CellKind::Empty);
}

void tst_GridView::clickMakesTheCellCurrent_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::newRow("source mark") << SourceMark << int(NewerTargetRow);
    QTest::newRow("source line") << SourceLine << int(EqualRow);
    QTest::newRow("target line") << TargetLine << int(TargetOnlyRow);
}

void tst_GridView::clickMakesTheCellCurrent() {
    QFETCH(int, col);
    QFETCH(int, row);
    // None of the tabled cells is this one, so each click has to move the current cell to pass.
    setCurrent(SourceMark, SourceOnlyRow);

    // An item view takes its mouse events on the viewport, and cellRect() is measured there as
    // well.
    QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, cellRect(col, row).center());

    QCOMPARE(grid().currentColumn(), col);
    QCOMPARE(grid().currentRow(), row);
    QCOMPARE(markOf(row), CellKind::Empty); // a single click marks nothing
}

void tst_GridView::clickNeverLandsOnColumnTwo_data() {
    QTest::addColumn<int>("offset");
    // Two pixels left of the target line's edge, the edge itself and one pixel inside it: the
    // places where a click could hit the column of no width.
    for (const int offset : {-2, -1, 0, 1})
        QTest::newRow(qPrintable(QStringLiteral("offset %1 from column 3").arg(offset))) << offset;
}

void tst_GridView::clickNeverLandsOnColumnTwo() {
    QFETCH(int, offset);
    const QRect target = cellRect(TargetLine, EqualRow);
    const QPoint at(target.left() + offset, target.center().y());

    QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, at);

    // Either neighbour will do; which of them owns a pixel on the border is left open.
    QVERIFY(grid().currentColumn() == SourceLine || grid().currentColumn() == TargetLine);
}

void tst_GridView::doubleClickTogglesTheClickedRow_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("marks");
    QTest::newRow("source only, on its mark") << SourceMark << int(SourceOnlyRow) << true;
    QTest::newRow("paired, on the target line") << TargetLine << int(NewerTargetRow) << true;
    QTest::newRow("target only changes nothing") << SourceLine << int(TargetOnlyRow) << false;
}

void tst_GridView::doubleClickTogglesTheClickedRow() {
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(bool, marks);
    // Starts on another row, so that toggling the old current row instead of the clicked one would
    // show up as a mark on EqualRow.
    setCurrent(SourceMark, EqualRow);
    const QPoint at = cellRect(col, row).center();

    QTest::mouseDClick(view_->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(grid().currentRow(), row);
    QCOMPARE(markOf(row), marks ? CellKind::Check : CellKind::Empty);
    QCOMPARE(markOf(EqualRow), CellKind::Empty);

    // The second double click has to undo the first, which gives Blank on a row that can be
    // marked.
    QTest::mouseDClick(view_->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(markOf(row), marks ? CellKind::Blank : CellKind::Empty);
}

// ---------------------------------------------------------------------------
// Painting

void tst_GridView::newerFileIsDrawnBlue() {
    // The current cell sits in the mark column, clear of both listings measured here.
    const QImage image = renderGrid(SourceMark, TargetOnlyRow);
    for (int row = 0; row < FixtureRows; ++row) {
        const bool sourceNewer = row == NewerSourceRow;
        const bool targetNewer = row == NewerTargetRow;
        QCOMPARE(countPixels(image, cellRect(SourceLine, row), isBlue) > 0, sourceNewer);
        QCOMPARE(countPixels(image, cellRect(TargetLine, row), isBlue) > 0, targetNewer);
        // Holds for the blue d.txt line as well, since isDark accepts blue. Only a.txt has nothing
        // on the target side.
        QCOMPARE(countPixels(image, cellRect(TargetLine, row), isDark) > 0, row != SourceOnlyRow);
    }
    // The emphasis stands at the cell's corner, the plain text 2 pixels in.
    const QRect newer = cellRect(TargetLine, NewerTargetRow);
    // The older d.txt on the source side of the same row, which is drawn without emphasis.
    const QRect plain = cellRect(SourceLine, NewerTargetRow);
    // Looks for blue in the top two pixel rows of the emphasised cell. The plain cell must have
    // nothing dark in its own two.
    QVERIFY(countPixels(image, QRect(newer.topLeft(), QSize(newer.width(), 1)), isBlue) +
                countPixels(image, QRect(newer.topLeft() + QPoint(0, 1), QSize(newer.width(), 1)),
                            isBlue) >
            0);
    QCOMPARE(countPixels(image, QRect(plain.topLeft(), QSize(plain.width(), 2)), isDark), 0);
}

void tst_GridView::checkMarkDrawnOnlyWhereMarked() {
    setCurrent(SourceMark, SourceOnlyRow);
    // The handler works on the current cell, so each call needs the right one set beforehand.
    form_->StringGrid1DblClick();
    setCurrent(SourceMark, NewerTargetRow);
    form_->StringGrid1DblClick();
    // The second toggle turns this row's Check into Blank, so only rows 0 and 2 should show a
    // mark.
    form_->StringGrid1DblClick(); // a blank mark cell shows nothing
    setCurrent(SourceMark, NewerSourceRow);
    form_->StringGrid1DblClick();
    const QImage image = renderGrid(TargetLine, TargetOnlyRow);
    for (int row = 0; row < FixtureRows; ++row) {
        // Two pixels off each side keep cell borders and grid lines out of the count.
        const QRect inside = cellRect(SourceMark, row).adjusted(2, 2, -2, -2);
        const bool marked = row == SourceOnlyRow || row == NewerSourceRow;
        // A mark has to be more than a few stray pixels, while a cell without one must have no
        // dark pixel at all.
        QCOMPARE(countPixels(image, inside, isDark) > 8, marked);
        if (!marked)
            QCOMPARE(countPixels(image, inside, isDark), 0);
    }
}

void tst_GridView::currentCellShowsFocusOrHighlight() {
    // A widget has the focus only while its window is active, so the window must come first.
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    view_->setFocus();
    QVERIFY(view_->hasFocus());
    const QRect cell = cellRect(SourceLine, EqualRow);
    // Near the right end, past the line's text, so the pixel shows the cell's background.
    const QPoint emptyArea(cell.right() - 3, cell.center().y());
    const QColor base = view_->palette().color(QPalette::Base);

    QImage image = renderGrid(SourceLine, EqualRow);
    QCOMPARE(image.pixelColor(emptyArea), base);
    // Plain text leaves the top pixel row free, so dark pixels there come from the focus frame.
    QVERIFY(countPixels(image, QRect(cell.topLeft(), QSize(cell.width(), 1)), isDark) > 0);

    // Without the focus the same cell is filled with the highlight colour instead of framed.
    view_->clearFocus();
    QVERIFY(!view_->hasFocus());
    image = renderGrid(SourceLine, EqualRow);
    QCOMPARE(image.pixelColor(emptyArea), view_->palette().color(QPalette::Highlight));
    // The form is shared, and init() does not give the focus back.
    view_->setFocus();
}

void tst_GridView::longNameKeepsSizeAndTimeVisible() {
    TestDir source;
    TestDir target;
    const std::time_t when = TestDir::localTime(2022, 1, 5, 8, 0, 0);
    // Same size and time, so both lines end in the same tail and differ only in the name. In name
    // order the long one is row 0.
    source.write(LongName.toStdString(), "same size", when);
    source.write("short.txt", "same size", when);
    loadSides(source, target);
    const QModelIndex longLine = view_->gridModel()->index(0, SourceLine);
    QCOMPARE(longLine.data(Qt::ToolTipRole).toString(), LongName);
    // Makes sure that the line really is too wide for its cell; otherwise the test would prove
    // nothing.
    QVERIFY(view_->fontMetrics().horizontalAdvance(longLine.data().toString()) >
            view_->cellWidth(SourceLine));

    const QImage image = renderGrid(TargetLine, 1);
    const QRect longCell = cellRect(SourceLine, 0);
    const QRect shortCell = cellRect(SourceLine, 1);
    // The size, date and time end each line at the cell's right end: the same
    // pixels in both rows, and text there.
    const int tailWidth =
        view_->fontMetrics().horizontalAdvance(longLine.data(GridModel::TailRole).toString());
    const QRect longTail(longCell.right() - tailWidth, longCell.top(), tailWidth,
                         longCell.height());
    const QRect shortTail = longTail.translated(0, shortCell.top() - longCell.top());
    // Without this, two blank areas would pass the comparison that follows.
    QVERIFY(countPixels(image, longTail, isDark) > 50);
    QCOMPARE(image.copy(longTail), image.copy(shortTail));
    // The names must still differ, so that equal tails cannot come from two lines painted alike.
    QVERIFY(image.copy(longCell.adjusted(0, 0, -tailWidth, 0)) !=
            image.copy(shortCell.adjusted(0, 0, -tailWidth, 0)));
}

void tst_GridView::narrowColumnShowsTheLineFromItsStart_data() {
    QTest::addColumn<int>("widthInChars");
    // True where the fitted line must look exactly like the whole line cut off at the column's
    // edge.
    QTest::addColumn<bool>("plain");
    // The tail below has 29 characters. A width of 40 leaves 11 for the name, enough to shorten
    // it; 33 leaves 4 and 12 cannot hold the tail, so both fall back to the line from its start.
    QTest::newRow("room for the tail and part of the name") << 40 << false;
    QTest::newRow("room for the tail and a sliver of the name") << 33 << true;
    QTest::newRow("narrower than the tail") << 12 << true;
}

// A line drawn by DrawFittedLine compared with the same line drawn whole, both
// clipped to the same width.
void tst_GridView::narrowColumnShowsTheLineFromItsStart() {
    QFETCH(int, widthInChars);
    QFETCH(bool, plain);
    const QString name = QStringLiteral("a_long_name_of_a_file.txt");
    const QString tail = QStringLiteral("        12   1/05/22   8:00am");
    const QString line = QLatin1Char(' ') + name + QString(20, QLatin1Char(' ')) + tail;
    const QFont font = ComparisonView::gridFont();
    // One space stands for any character's width, which works because the grid font has a fixed
    // pitch.
    const int width = widthInChars * QFontMetrics(font).horizontalAdvance(QLatin1Char(' '));
    const auto render = [&](bool fitted) {
        QImage image(400, 18, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // The whole line runs on past the column, so both drawings are cut at the same width to be
        // comparable.
        painter.setClipRect(0, 0, width, 18);
        if (fitted)
            DrawFittedLine(&painter, QPoint(0, 0), width, line, name, tail);
        else
            painter.drawText(QPointF(0, QFontMetricsF(font).ascent()), line);
        return image;
    };
    QCOMPARE(render(true) == render(false), plain);
}

void tst_GridView::emptyGridDrawsNoMarkAndNoEmphasis() {
    TestDir empty;
    loadSides(empty, empty);
    // With nothing to list the grid keeps one row, so the view still has a cell to make current.
    QCOMPARE(grid().rowCount(), 1);
    const QImage image = renderGrid(TargetLine, 0);
    QCOMPARE(countPixels(image, cellRect(SourceMark, 0), isDark), 0);
    QCOMPARE(countPixels(image, cellRect(SourceLine, 0), isDark), 0);
    QCOMPARE(countPixels(image, image.rect(), isBlue), 0);
}

// ---------------------------------------------------------------------------
// Swap at the window level

void tst_GridView::swapExchangesTheSides() {
    // The mark goes on a.txt, which exists only in the source, so its move to the other side can
    // be followed.
    setCurrent(SourceLine, SourceOnlyRow);
    form_->StringGrid1DblClick();
    const QString sourceCaption = form_->SourcePanel->caption();
    const QString targetCaption = form_->TargetPanel->caption();
    const QString sourceCount = form_->SourceFiles->caption();
    const QString targetCount = form_->TargetFiles->caption();
    setCurrent(TargetLine, EqualRow);

    form_->SwapBtnClick();

    QCOMPARE(form_->SourcePanel->caption(), targetCaption);
    QCOMPARE(form_->TargetPanel->caption(), sourceCaption);
    QCOMPARE(form_->SourceFiles->caption(), targetCount);
    QCOMPARE(form_->TargetFiles->caption(), sourceCount);
    // Before the swap the source began with a.txt and the target with b.txt.
    QCOMPARE(form_->SourceList.at(0).name, std::string("b.txt"));
    QCOMPARE(form_->TargetList.at(0).name, std::string("a.txt"));
    QCOMPARE(grid().rowCount(), int(FixtureRows));
    // The mark travels with its file into the target's mark column and leaves the source's cell
    // Empty.
    QCOMPARE(grid().cell(TargetMark, SourceOnlyRow).kind, CellKind::Check);
    QCOMPARE(markOf(SourceOnlyRow), CellKind::Empty);
    QCOMPARE(grid().cell(TargetLine, SourceOnlyRow).file->name, std::string("a.txt"));
    QCOMPARE(grid().cell(SourceLine, TargetOnlyRow).file->name, std::string("e.txt"));
    // The current cell keeps its row and column and does not follow the files to the other side.
    QCOMPARE(view_->currentIndex(), view_->gridModel()->index(EqualRow, TargetLine));
    const QImage image = renderGrid(SourceMark, TargetOnlyRow);
    QVERIFY(countPixels(image, cellRect(SourceLine, NewerTargetRow), isBlue) > 0);
    QCOMPARE(countPixels(image, cellRect(TargetLine, NewerTargetRow), isBlue), 0);

    // A second swap has to undo the first, mark included.
    form_->SwapBtnClick();

    QCOMPARE(form_->SourcePanel->caption(), sourceCaption);
    QCOMPARE(form_->SourceFiles->caption(), sourceCount);
    QCOMPARE(markOf(SourceOnlyRow), CellKind::Check);
    QCOMPARE(grid().cell(TargetMark, SourceOnlyRow).kind, CellKind::Empty);
    QCOMPARE(grid().cell(SourceLine, SourceOnlyRow).file->name, std::string("a.txt"));
}

void tst_GridView::swapKeepsTheViewWhereItWas() {
    TestDir many;
    for (int i = 0; i < 100; ++i)
        many.write(QStringLiteral("f%1.txt").arg(i, 3, 10, QLatin1Char('0')).toStdString(), "x");
    loadSides(many, *target_);
    QScrollBar* bar = view_->verticalScrollBar();
    // Leaves room for position 40, which the bar would otherwise cut down to its maximum.
    QVERIFY(bar->maximum() > 50);
    setCurrent(SourceLine, 50);
    // Set after the current cell, since making a cell current can itself scroll the view.
    bar->setValue(40);
    // Row 50 must be in sight at position 40, so that the swap has no reason to scroll to it.
    QVERIFY(view_->visualRect(view_->currentIndex()).intersects(view_->viewport()->rect()));

    form_->SwapBtnClick();

    QCOMPARE(bar->value(), 40);
    // Resetting a model clears the view's current index, so a swap that did so would have to
    // restore both this and the scroll position.
    QCOMPARE(view_->currentIndex(), view_->gridModel()->index(50, SourceLine));
}

QTEST_MAIN(tst_GridView)
#include "tst_GridView.moc"
