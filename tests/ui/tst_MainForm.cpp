/*
 * Drives the main form through its menu, buttons, radio buttons and keys, and checks captions,
 * grid contents, column widths, marks and focus. FormsFixture gives each test its forms, and
 * TwoSides writes two small directories and chooses them as source and target. A choice or a new
 * view runs a pass that refills the grid, updates the file counts, drops marks and gives the grid
 * the focus; several tests use those effects to tell whether a pass took place. Tests that open
 * dialogs set up their ModalDriver before the action that opens them.
 */
#include "support/TestDir.h"
#include "ui/support/FormsFixture.h"
#include "ui/support/MessageRecorder.h"
#include "ui/support/ModalDriver.h"

#include "ui/CaptionPanel.h"
#include "ui/ColumnLayout.h"
#include "ui/ComparisonView.h"
#include "ui/HelpWindow.h"
#include "ui/TDir.h"
#include "ui/TMainForm.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

// The main window as the program starts it: layout, menu, toolbar, the
// column-width rule and the views over a small pair of directories.
class MainFormTest : public QObject {
    Q_OBJECT
private slots:
    void startsBlank();
    void gaugeFillsBlackOnWhite();
    void menuItemsInOrder_data();
    void menuItemsInOrder();
    void toolbarButtons_data();
    void toolbarButtons();
    void menuItemAndButtonRunOneHandler_data();
    void menuItemAndButtonRunOneHandler();
    void columnWidthRule_data();
    void columnWidthRule();
    void columnWidthRuleBelowItsRange_data();
    void columnWidthRuleBelowItsRange();
    void columnsFollowTheScrollBar();
    void views_data();
    void views();
    void newViewDropsMarks();
    void sameViewRunsNoPass();
    void keyboardReachesViews();
    void swapExchangesSidesAndCounts();
    void swapBeforeAnyChoice();
    void exitClosesTheWindow();
};

namespace {

// Source a.txt and b.txt, target b.txt (same time), c.txt and d.txt.
struct TwoSides {
    TestDir source;
    TestDir target;
    TwoSides() {
        // One time for all files, so the time never sets the two b.txt apart.
        const std::time_t t = TestDir::localTime(2024, 5, 6, 7, 8, 10);
        source.write("a.txt", "a", t);
        source.write("b.txt", "b", t);
        // Two bytes here against one in the source. The alike view still lists b.txt, so a
        // difference in size alone does not make a pair different.
        target.write("b.txt", "bb", t);
        target.write("c.txt", "c", t);
        target.write("d.txt", "d", t);
    }
    void chooseBoth(TMainForm& form) const {
        form.ChooseSourcePath(QString::fromStdString(source.dir() + "*.*"));
        form.ChooseTargetPath(QString::fromStdString(target.dir() + "*.*"));
    }
};

// Reads one listing column from top to bottom and puts "-" where a row holds no file on that side,
// so the expected lists also show how the rows pair up. Column 1 is the source and column 3 the
// target: in the view of all files, TwoSides gives a.txt, b.txt, -, - and -, b.txt, c.txt, d.txt.
QStringList NamesIn(const ComparisonGrid& grid, int col) {
    QStringList names;
    for (int row = 0; row < grid.rowCount(); ++row)
        names << (grid.holdsFile(col, row) ? QString::fromStdString(grid.cell(col, row).file->name)
                                           : QStringLiteral("-"));
    return names;
}

} // namespace

void MainFormTest::startsBlank() {
    FormsFixture forms;
    TMainForm& form = forms.main();
    QCOMPARE(form.windowTitle(), QStringLiteral("Kolvet"));
    for (CaptionPanel* panel :
         {form.SourcePanel, form.TargetPanel, form.SourceFiles, form.TargetFiles})
        QVERIFY2(panel->caption().isEmpty(), qPrintable(panel->objectName()));
    QVERIFY(form.Gauge1->isHidden());
    QCOMPARE(form.Gauge1->minimum(), 0);
    QCOMPARE(form.Gauge1->maximum(), 100);
    // A blank grid keeps one row with empty texts, so a row count of 1 does not mean that a file
    // is listed.
    QCOMPARE(form.grid().rowCount(), 1);
    for (int col = 0; col < ComparisonGrid::ColumnCount; ++col)
        QCOMPARE(form.grid().text(col, 0), std::string());
    QVERIFY(form.AllFiles->isChecked());
    QVERIFY(!form.DifferentFiles->isChecked());
    QVERIFY(!form.AlikeFiles->isChecked());
    // The cast gives both arguments the same pointer type for the comparison.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.StringGrid1));
    QCOMPARE(forms.dir().FileMask, QStringLiteral("*.*"));
    QVERIFY(form.CurrentList == nullptr);
    QCOMPARE(form.StringGrid1->cellWidth(2), 0);
}

// The names and captions of a menu run in parallel, and an empty caption stands for a separator. A
// new menu item needs an entry at the same position in both lists.
void MainFormTest::menuItemsInOrder_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("File") << QStringLiteral("File1")
                          << QStringList{"Directory1",    "TargetDirectory1", "CopySelected",
                                         "MoveSelected",  "DeleteSelected",   "Swap",
                                         "MarkAll1",      "UnMarkAll1",       "N1",
                                         "PrintListing1", "PrinterSetup1",    "N3",
                                         "Exit1"}
                          << QStringList{"&Source Directory...",
                                         "&Target Directory...",
                                         "&Copy...",
                                         "&Move...",
                                         "&Delete...",
                                         "S&wap",
                                         "M&ark All",
                                         "&UnMark All",
                                         "",
                                         "&Print Listing...",
                                         "Pri&nter Setup...",
                                         "",
                                         "E&xit"};
    QTest::newRow("Help") << QStringLiteral("Help1") << QStringList{"Contents1", "N2", "About1"}
                          << QStringList{"&Contents", "", "&About..."};
}

void MainFormTest::menuItemsInOrder() {
    QFETCH(QString, menu);
    QFETCH(QStringList, names);
    QFETCH(QStringList, captions);
    FormsFixture forms;
    auto* found = forms.main().findChild<QMenu*>(menu);
    QVERIFY(found);
    const QList<QAction*> items = found->actions();
    // Ends the test on a mismatch, before the loop uses an index that one of the lists doesn't
    // have.
    QCOMPARE(items.size(), names.size());
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i]->objectName(), names[i]);
        // A separator is checked by name and kind only; its text is not compared.
        QCOMPARE(items[i]->isSeparator(), captions[i].isEmpty());
        if (!items[i]->isSeparator())
            QCOMPARE(items[i]->text(), captions[i]);
    }
    QStringList bar;
    for (QAction* item : forms.main().menuBar()->actions())
        bar << item->text();
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    QCOMPARE(bar, (QStringList{"&File", "&Help"}));
    QCOMPARE(forms.main().Contents1->shortcut(), QKeySequence(Qt::Key_F1));
}

// The left edge counts from the button's own parent. The six on SpeedPanel stand 32 apart, at 8,
// 40, 72, 104, 136 and 168, which leaves 7 pixels between buttons 25 wide; the two on the side
// panels start again at 8.
void MainFormTest::toolbarButtons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("hint");
    QTest::newRow("copy") << "SpeedCopyBtn"
                          << "SpeedPanel" << 8 << "Copy";
    QTest::newRow("move") << "SpeedMoveBtn"
                          << "SpeedPanel" << 40 << "Move";
    QTest::newRow("delete") << "SpeedDeleteBtn"
                            << "SpeedPanel" << 72 << "Delete";
    QTest::newRow("swap") << "SpeedSwapBtn"
                          << "SpeedPanel" << 104 << "Swap";
    QTest::newRow("mark all") << "SpeedMarkBtn"
                              << "SpeedPanel" << 136 << "Mark All";
    QTest::newRow("unmark all") << "SpeedUnMarkBtn"
                                << "SpeedPanel" << 168 << "UnMark All";
    QTest::newRow("source") << "SpeedSourceBtn"
                            << "SourcePanel" << 8 << "Source Directory";
    QTest::newRow("target") << "SpeedTargetBtn"
                            << "TargetPanel" << 8 << "Target Directory";
}

void MainFormTest::toolbarButtons() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(int, left);
    QFETCH(QString, hint);
    FormsFixture forms;
    auto* button = forms.main().findChild<QToolButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->parentWidget()->objectName(), parent);
    QCOMPARE(button->geometry(), QRect(left, 4, 25, 25));
    QCOMPARE(button->toolTip(), hint);
    // Without a focus policy of its own, a clicked button leaves the keyboard focus where it was,
    // and the Tab order skips it.
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QVERIFY(!button->icon().isNull());
}

// Builds ten rows, five actions by menu and by button. Each row fills in just one of item and
// button and leaves the other empty, and the test picks its way of acting from that. The effect is
// the same for both ways, which is what ties the two to one behaviour.
void MainFormTest::menuItemAndButtonRunOneHandler_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("effect");
    for (const bool byButton : {false, true}) {
        const char* how = byButton ? "button" : "menu";
        const auto row = [&](const char* name, const char* item, const char* button,
                             const char* effect) {
            QTest::addRow("%s by %s", name, how)
                << (byButton ? QString() : QString::fromLatin1(item))
                << (byButton ? QString::fromLatin1(button) : QString())
                << QString::fromLatin1(effect);
        };
        row("source directory", "Directory1", "SpeedSourceBtn", "dialog");
        row("target directory", "TargetDirectory1", "SpeedTargetBtn", "dialog");
        row("swap", "Swap", "SpeedSwapBtn", "swapped");
        row("mark all", "MarkAll1", "SpeedMarkBtn", "marked");
        row("unmark all", "UnMarkAll1", "SpeedUnMarkBtn", "unmarked");
    }
}

// Performs one action on two chosen sides and checks the effect named in the row. Except for a
// swap, the source path must come out unchanged.
void MainFormTest::menuItemAndButtonRunOneHandler() {
    QFETCH(QString, item);
    QFETCH(QString, button);
    QFETCH(QString, effect);
    FormsFixture forms;
    TMainForm& form = forms.main();
    TwoSides sides;
    sides.chooseBoth(form);
    // Marks first, since otherwise row 0 would be unmarked even if the action did nothing.
    if (effect == QLatin1String("unmarked"))
        form.SpeedMarkBtn->click();
    const QString sourcePath = form.SourcePanel->caption();
    int dialogs = 0;
    // Must be in place before the action, because a modal dialog holds up the trigger or click
    // until it is closed.
    ModalDriver driver([&dialogs](QWidget* modal) {
        // Counts only dialogs that are a TDir; the comparison adds 1 or 0.
        dialogs += qobject_cast<TDir*>(modal) != nullptr;
        // Rejecting the dialog chooses nothing, which the last check on the source path depends
        // on.
        static_cast<QDialog*>(modal)->reject();
    });
    if (!item.isEmpty())
        form.findChild<QAction*>(item)->trigger();
    else
        form.findChild<QToolButton*>(button)->click();
    if (effect == QLatin1String("dialog"))
        QCOMPARE(dialogs, 1);
    if (effect == QLatin1String("swapped"))
        QCOMPARE(form.TargetPanel->caption(), sourcePath);
    // One check for both effects: row 0 must be marked exactly when the effect is "marked".
    if (effect == QLatin1String("marked") || effect == QLatin1String("unmarked"))
        QCOMPARE(form.grid().isMarked(0), effect == QLatin1String("marked"));
    if (effect != QLatin1String("swapped"))
        QCOMPARE(form.SourcePanel->caption(), sourcePath);
}

void MainFormTest::gaugeFillsBlackOnWhite() {
    FormsFixture forms;
    QProgressBar* gauge = forms.main().Gauge1;
    // At 50 the fill ends at half the width, so the sample at 1/8 lies well inside the done part
    // and the one at 7/8 well inside the rest.
    gauge->setValue(50);
    // The gauge starts hidden.
    gauge->show();
    const QImage image = gauge->grab().toImage();
    const int y = image.height() / 2;
    // Away from the percentage text in the middle: the done part and the rest.
    const QColor done = image.pixelColor(image.width() / 8, y);
    const QColor rest = image.pixelColor(image.width() * 7 / 8, y);
    // Limits on the grey value, not exact colours, so that slight shading by the style does not
    // fail the test.
    QVERIFY2(qGray(done.rgb()) < 64, qPrintable(done.name()));
    QVERIFY2(qGray(rest.rgb()) > 240, qPrintable(rest.name()));
    QCOMPARE(gauge->text(), QStringLiteral("50%"));
}

// A listing column gets (gridWidth - 21) / 2, the source side is 20 wider than that, and the
// target side takes what is left. For 600 this is 579 / 2 = 289, then 309 and 291; for 601 it is
// 580 / 2 = 290, then 310 and 291. Both listings stay equally wide, so the pixel lost in halving
// an odd remainder goes to the target side.
void MainFormTest::columnWidthRule_data() {
    QTest::addColumn<int>("gridWidth");
    QTest::addColumn<int>("listing");
    QTest::addColumn<int>("sourceWidth");
    QTest::addColumn<int>("targetWidth");
    QTest::newRow("even width 600") << 600 << 289 << 309 << 291;
    QTest::newRow("odd width 601") << 601 << 290 << 310 << 291;
}

void MainFormTest::columnWidthRule() {
    QFETCH(int, gridWidth);
    QFETCH(int, listing);
    QFETCH(int, sourceWidth);
    QFETCH(int, targetWidth);
    FormsFixture forms;
    // The values in the row hold only for this exact width, so the test stops here if the grid did
    // not reach it.
    QCOMPARE(forms.setGridWidth(gridWidth), gridWidth);
    TMainForm& form = forms.main();
    QCOMPARE(form.StringGrid1->cellWidth(1), listing);
    QCOMPARE(form.StringGrid1->cellWidth(3), listing);
    QCOMPARE(form.StringGrid1->cellWidth(0), 18);
    // Column 2 has no width, so the target listing in column 3 starts right at the split.
    QCOMPARE(form.StringGrid1->cellWidth(2), 0);
    for (CaptionPanel* panel : {form.SourcePanel, form.SourceFiles})
        QCOMPARE(panel->geometry(), QRect(0, 0, sourceWidth, 33));
    for (CaptionPanel* panel : {form.TargetPanel, form.TargetFiles})
        QCOMPARE(panel->geometry(), QRect(sourceWidth, 0, targetWidth, 33));
    // The split of the panels above and below lies where column 2 begins,
    // past the source listing cells and their grid lines.
    ComparisonView* grid = form.StringGrid1;
    QCOMPARE(grid->columnViewportPosition(3), sourceWidth);
    const QRect sourceCell = grid->visualRect(grid->model()->index(0, 1));
    QCOMPARE(sourceCell.width(), listing);
    // QRect::right() is the last pixel inside the cell, hence the + 1 before the grid line is
    // added.
    QCOMPARE(sourceCell.right() + 1 + ComparisonView::GridLineWidth, sourceWidth);
    QCOMPARE(grid->visualRect(grid->model()->index(0, 3)).left(), sourceWidth);
}

// Widths too small for any listing. The division rounds toward zero: 20 gives -1 / 2 = 0 and 0
// gives -21 / 2 = -10, where rounding down would give -1 and -11. The other values still follow
// from the listing, so a width of 0 gives a source side of -10 + 20 = 10 and a target side of 0 -
// 10 = -10. Nothing is clamped at zero.
void MainFormTest::columnWidthRuleBelowItsRange_data() {
    QTest::addColumn<int>("gridWidth");
    QTest::addColumn<int>("listing");
    QTest::addColumn<int>("sourceWidth");
    QTest::addColumn<int>("targetWidth");
    QTest::newRow("21 pixels") << 21 << 0 << 20 << 1;
    QTest::newRow("22 pixels") << 22 << 0 << 20 << 2;
    QTest::newRow("20 pixels") << 20 << 0 << 20 << 0;
    QTest::newRow("no width") << 0 << -10 << 10 << -10;
}

// Asks ColumnLayout directly, with no form, and also checks that the target begins exactly where
// the source ends.
void MainFormTest::columnWidthRuleBelowItsRange() {
    QFETCH(int, gridWidth);
    QFETCH(int, listing);
    QFETCH(int, sourceWidth);
    QFETCH(int, targetWidth);
    const ColumnLayout layout = ColumnLayout::forGridWidth(gridWidth);
    QCOMPARE(layout.listing, listing);
    QCOMPARE(layout.sourceWidth, sourceWidth);
    QCOMPARE(layout.targetLeft, sourceWidth);
    QCOMPARE(layout.targetWidth, targetWidth);
}

// With a hundred files the grid needs a vertical scroll bar, which narrows its viewport. The
// columns and the panels above and below must be laid out again for the narrower width.
void MainFormTest::columnsFollowTheScrollBar() {
    TestDir many;
    for (int i = 0; i < 100; ++i)
        many.write("f" + std::to_string(i) + ".txt", "x");
    FormsFixture forms;
    TMainForm& form = forms.main();
    // Taken before the choice, while the blank grid has no scroll bar.
    const int wide = form.StringGrid1->viewport()->width();
    form.ChooseSourcePath(QString::fromStdString(many.dir() + "*.*"));
    // The pass itself brought the scroll bar, with no resize of the window.
    const int narrow = form.StringGrid1->viewport()->width();
    QVERIFY(narrow < wide);
    // The same rule as in columnWidthRule_data, applied to the viewport's width and not to that of
    // the whole widget.
    QCOMPARE(form.StringGrid1->cellWidth(1), (narrow - 21) / 2);
    // right() + 1 is the first pixel past the panel, so the panel must end flush with the
    // viewport.
    QCOMPARE(form.TargetPanel->geometry().right() + 1, narrow);
    QCOMPARE(form.TargetFiles->geometry().right() + 1, narrow);
}

// Each view keeps one row per name. The different files are those on one side only, here a.txt,
// c.txt and d.txt, so each row has a "-" on one side. The counts follow the view and not the
// directory: the source has 2 files but shows 1 in either narrower view.
void MainFormTest::views_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("sourceNames");
    QTest::addColumn<QStringList>("targetNames");
    QTest::addColumn<QString>("sourceCount");
    QTest::addColumn<QString>("targetCount");
    QTest::newRow("all files") << "AllFiles" << QStringList{"a.txt", "b.txt", "-", "-"}
                               << QStringList{"-", "b.txt", "c.txt", "d.txt"} << "2 File(s)"
                               << "3 File(s)";
    QTest::newRow("different files") << "DifferentFiles" << QStringList{"a.txt", "-", "-"}
                                     << QStringList{"-", "c.txt", "d.txt"} << "1 File(s)"
                                     << "2 File(s)";
    QTest::newRow("alike files") << "AlikeFiles" << QStringList{"b.txt"} << QStringList{"b.txt"}
                                 << "1 File(s)"
                                 << "1 File(s)";
}

void MainFormTest::views() {
    QFETCH(QString, button);
    QFETCH(QStringList, sourceNames);
    QFETCH(QStringList, targetNames);
    QFETCH(QString, sourceCount);
    QFETCH(QString, targetCount);
    FormsFixture forms;
    TMainForm& form = forms.main();
    TwoSides sides;
    sides.chooseBoth(form);
    // Start from another view, so that the click selects a new one.
    QTest::mouseClick(button == QLatin1String("AlikeFiles") ? form.AllFiles : form.AlikeFiles,
                      Qt::LeftButton);
    // Moves to the last row, so that the check for row 0 further down has a change to see. Before
    // the alike view the grid shows all four rows, and row 3 becomes the current one.
    form.grid().setCurrentRow(form.grid().rowCount() - 1);
    QTest::mouseClick(form.findChild<QRadioButton*>(button), Qt::LeftButton);
    QCOMPARE(NamesIn(form.grid(), 1), sourceNames);
    QCOMPARE(NamesIn(form.grid(), 3), targetNames);
    QCOMPARE(form.SourceFiles->caption(), sourceCount);
    QCOMPARE(form.TargetFiles->caption(), targetCount);
    QCOMPARE(form.grid().currentRow(), 0);
    QCOMPARE(form.grid().currentColumn(), 0);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.StringGrid1));
    // The pass must leave the ordinary pointer behind when it is done.
    QCOMPARE(form.StringGrid1->cursor().shape(), Qt::ArrowCursor);
}

// Row 0 holds a.txt both in the view of all files and in that of different files. The mark is
// therefore lost through the new pass and not because another file moved into the row.
void MainFormTest::newViewDropsMarks() {
    FormsFixture forms;
    TMainForm& form = forms.main();
    TwoSides sides;
    sides.chooseBoth(form);
    form.SpeedMarkBtn->click();
    QVERIFY(form.grid().isMarked(0));
    QTest::mouseClick(form.DifferentFiles, Qt::LeftButton);
    QVERIFY(!form.grid().isMarked(0));
}

// Clicking the view that is already selected must change nothing. A pass would drop the mark and
// set the current row back to 0, so a mark still on row 0 and a current row still at 2 show that
// none ran.
void MainFormTest::sameViewRunsNoPass() {
    FormsFixture forms;
    TMainForm& form = forms.main();
    TwoSides sides;
    sides.chooseBoth(form);
    form.SpeedMarkBtn->click();
    form.grid().setCurrentRow(2);
    QTest::mouseClick(form.AllFiles, Qt::LeftButton);
    QVERIFY(form.AllFiles->isChecked());
    QVERIFY(form.grid().isMarked(0));
    QCOMPARE(form.grid().currentRow(), 2);
}

// Walks the focus through the window by keys alone. The three radio buttons form a single Tab
// stop, entered at the checked one, and the next Tab returns to the grid. Every change of view
// hands the focus back to the grid, so each further arrow key needs a Tab first.
void MainFormTest::keyboardReachesViews() {
    FormsFixture forms;
    TMainForm& form = forms.main();
    TwoSides sides;
    sides.chooseBoth(form);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.StringGrid1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.AllFiles));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.StringGrid1));
    QTest::keyClick(&form, Qt::Key_I, Qt::AltModifier);
    // Qt answers a button's shortcut with an animated click that finishes on a timer, so the check
    // has to keep the event loop running until then.
    QTRY_VERIFY(form.DifferentFiles->isChecked());
    QTRY_COMPARE(form.SourceFiles->caption(), QStringLiteral("1 File(s)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.DifferentFiles));
    // An arrow key in the group both moves to the neighbour and checks it, which runs the pass at
    // once.
    QTest::keyClick(form.DifferentFiles, Qt::Key_Right);
    QVERIFY(form.AlikeFiles->isChecked());
    QCOMPARE(form.TargetFiles->caption(), QStringLiteral("1 File(s)"));
    // The pass gives the grid the focus, also after an arrow key.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.StringGrid1));
    QTest::keyClick(form.StringGrid1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.AlikeFiles));
    // AlikeFiles is the last of the three and the arrow does not wrap around, so it stays checked,
    // no pass runs and the focus stays on it for the next key.
    QTest::keyClick(form.AlikeFiles, Qt::Key_Right);
    QVERIFY(form.AlikeFiles->isChecked());
    QTest::keyClick(form.AlikeFiles, Qt::Key_Up);
    QVERIFY(form.DifferentFiles->isChecked());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.StringGrid1));
}

// Swapping exchanges the paths, the count captions and the lists themselves, so 2 and 3 files
// become 3 and 2. The rows keep their order by name: a.txt is now on the target side only, so the
// source column begins with "-".
void MainFormTest::swapExchangesSidesAndCounts() {
    FormsFixture forms;
    TMainForm& form = forms.main();
    TwoSides sides;
    sides.chooseBoth(form);
    const QString sourcePath = form.SourcePanel->caption();
    const QString targetPath = form.TargetPanel->caption();
    form.SpeedSwapBtn->click();
    QCOMPARE(form.SourcePanel->caption(), targetPath);
    QCOMPARE(form.TargetPanel->caption(), sourcePath);
    QCOMPARE(form.SourceFiles->caption(), QStringLiteral("3 File(s)"));
    QCOMPARE(form.TargetFiles->caption(), QStringLiteral("2 File(s)"));
    QCOMPARE(form.SourceList.count(), 3);
    QCOMPARE(form.TargetList.count(), 2);
    QCOMPARE(NamesIn(form.grid(), 1), (QStringList{"-", "b.txt", "c.txt", "d.txt"}));
}

// With no side chosen, a swap must do nothing and say nothing: no message box, empty captions and
// the same single blank row as at the start.
void MainFormTest::swapBeforeAnyChoice() {
    FormsFixture forms;
    TMainForm& form = forms.main();
    // Has to exist before the trigger in order to record a box that the swap might raise.
    MessageRecorder boxes;
    form.Swap->trigger();
    QVERIFY(boxes.shown().isEmpty());
    QVERIFY(form.SourcePanel->caption().isEmpty());
    QVERIFY(form.TargetPanel->caption().isEmpty());
    QCOMPARE(form.grid().rowCount(), 1);
    for (int col = 0; col < ComparisonGrid::ColumnCount; ++col)
        QCOMPARE(form.grid().text(col, 0), std::string());
}

void MainFormTest::exitClosesTheWindow() {
    FormsFixture forms;
    TMainForm& form = forms.main();
    TwoSides sides;
    sides.chooseBoth(form);
    form.SpeedMarkBtn->click();
    // Opens the help window first, so that the exit has a second window to close.
    form.Contents1->trigger();
    form.Exit1->trigger();
    // The form itself can still be asked after the exit; closing it only hides it here.
    QVERIFY(!form.isVisible());
    QVERIFY(!form.helpWindow()->isVisible());
}

// The test class is declared in a .cpp file, so its moc output has to be included below, after the
// class.
QTEST_MAIN(MainFormTest)
#include "tst_MainForm.moc"
