/*
 * Drives the source and target path commands of a real main form through its modal directory
 * dialog, then checks captions, lists, grid and stored mask. WithDialog pairs a command that opens
 * the dialog with an action that runs on the open TDir; the lambdas copy what they see into
 * captured variables so that it can be compared after the dialog has closed. The dialog belongs to
 * the fixture and outlives each showing, so tests also set or read its directory and mask between
 * commands.
 */
#include "support/TestDir.h"
#include "ui/support/FormsFixture.h"
#include "ui/support/MessageRecorder.h"
#include "ui/support/ModalDriver.h"

#include "ui/CaptionPanel.h"
#include "ui/DirectoryTreeList.h"
#include "ui/ShortPathLabel.h"
#include "ui/TDir.h"
#include "ui/TMainForm.h"
#include "ui/VolumeSelector.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <filesystem>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Choosing a side's directory and mask through the real directory dialog.
class PathSelectionTest : public QObject {
    Q_OBJECT
private slots:
    void firstChoiceStartsAtWorkingDirectory();
    void confirmedPath_data();
    void confirmedPath();
    void reopeningShowsStoredDirectoryAndMask();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void removedDirectoryIsReported();
    void enterNeverConfirms();
    void targetAfterSourceTakesTheSameChoice();
    void listOpensEntries();
    void unreadableDirectoryStillOpens();
    void volumeMountedMeanwhileIsOffered();
};

namespace {

QString DirOf(const TestDir& dir) {
    return QString::fromStdString(dir.path().string());
}

// Runs command (which opens the dialog) and, inside the dialog, action.
void WithDialog(const std::function<void()>& command, const std::function<void(TDir&)>& action) {
    // Has to exist before command runs: command stays inside the modal dialog until something
    // answers it.
    ModalDriver driver([&action](QWidget* modal) {
        auto* dialog = qobject_cast<TDir*>(modal);
        // A failed check returns from this lambda only: action is skipped, and the function around
        // it still goes on.
        QVERIFY(dialog);
        action(*dialog);
    });
    command();
    // Without this, a command that opened no dialog would go unnoticed wherever action does all
    // the checking.
    QVERIFY(driver.ran());
}

// Read afresh on each call of TestMountPoints, so a test can add a volume after the source has
// been installed.
QStringList MountPoints;
QStringList TestMountPoints() {
    return MountPoints;
}

// Has the signature of an action, so it can be handed to WithDialog as it is or called at the end
// of a longer lambda.
void Confirm(TDir& dialog) {
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
}

} // namespace

void PathSelectionTest::firstChoiceStartsAtWorkingDirectory() {
    TestDir work;
    const QString before = QDir::currentPath();
    QDir::setCurrent(DirOf(work));
    FormsFixture forms;
    // Restored before the dialog opens, so the expected path can only have been picked up while
    // the fixture was built.
    QDir::setCurrent(before);
    QString shownDirectory;
    QString shownMask;
    QWidget* focused = nullptr;
    WithDialog([&] { forms.main().SpeedSourceBtn->click(); },
               [&](TDir& dialog) {
                   shownDirectory = dialog.PathLabel->path();
                   shownMask = dialog.Filespec->text();
                   // Focus has to be read while the dialog is open; the pointer is only compared
                   // afterwards, with a list the fixture still owns.
                   focused = QApplication::focusWidget();
                   QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
               });
    QCOMPARE(shownDirectory, DirOf(work));
    QCOMPARE(shownMask, QStringLiteral("*.*"));
    QCOMPARE(focused, static_cast<QWidget*>(forms.dir().DirectoryListBox1));
}

void PathSelectionTest::confirmedPath_data() {
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("caption");
    QTest::newRow("root") << "/"
                          << "*.*"
                          << "/*.*";
    QTest::newRow("other mask") << "/tmp"
                                << "*.txt"
                                << "/tmp/*.txt";
    QTest::newRow("trailing slash") << "/tmp/"
                                    << "a?"
                                    << "/tmp/a?";
    QTest::newRow("empty mask") << "/tmp"
                                << ""
                                << "/tmp/";
}

void PathSelectionTest::confirmedPath() {
    QFETCH(QString, directory);
    QFETCH(QString, mask);
    QFETCH(QString, caption);
    FormsFixture forms;
    TMainForm& form = forms.main();
    WithDialog([&] { form.SpeedSourceBtn->click(); },
               [&](TDir& dialog) {
                   QVERIFY(dialog.openDirectory(directory));
                   dialog.Filespec->setText(mask);
                   Confirm(dialog);
               });
    QCOMPARE(form.SourcePanel->caption(), caption);
    // The mask is kept as typed, even when empty; there is no fallback to "*.*".
    QCOMPARE(forms.dir().FileMask, mask);
    QCOMPARE(form.CurrentList, &form.SourceList);
    QVERIFY(form.TargetPanel->caption().isEmpty());
    // The expected number is taken from the list, because what "/" and "/tmp" hold differs between
    // machines.
    QCOMPARE(form.SourceFiles->caption(),
             QString::number(form.SourceList.count()) + QStringLiteral(" File(s)"));
}

void PathSelectionTest::reopeningShowsStoredDirectoryAndMask() {
    TestDir side;
    side.mkdir("sub");
    side.write("sub/a.txt", "a");
    side.write("sub/b.doc", "b");
    FormsFixture forms;
    TMainForm& form = forms.main();
    form.ChooseSourcePath(DirOf(side) + QStringLiteral("/sub/*.txt"));
    // Of a.txt and b.doc only the first fits "*.txt".
    QCOMPARE(form.SourceList.count(), 1);
    // Moves the dialog away from the stored path, so that the checks below can only pass if
    // reopening puts directory and mask back.
    forms.dir().openDirectory(QStringLiteral("/"));
    forms.dir().FileMask = QStringLiteral("*.*");
    QString shownDirectory;
    QString shownMask;
    WithDialog([&] { form.Directory1->trigger(); },
               [&](TDir& dialog) {
                   shownDirectory = dialog.directory();
                   shownMask = dialog.Filespec->text();
                   QTest::keyClick(&dialog, Qt::Key_Escape);
               });
    QCOMPARE(shownDirectory, DirOf(side) + QStringLiteral("/sub"));
    QCOMPARE(shownMask, QStringLiteral("*.txt"));
}

void PathSelectionTest::cancelChangesNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("cancel button") << "button";
    QTest::newRow("escape key") << "escape";
    QTest::newRow("window closed") << "close";
}

void PathSelectionTest::cancelChangesNothing() {
    QFETCH(QString, how);
    TestDir side;
    side.write("a.txt", "a");
    FormsFixture forms;
    TMainForm& form = forms.main();
    form.ChooseSourcePath(DirOf(side) + QStringLiteral("/*.*"));
    // The mark is a witness: caption and count would look the same if cancelling had read the side
    // again, but a rebuilt grid would not be expected to keep row 0 marked.
    form.SpeedMarkBtn->click();
    const QString caption = form.SourcePanel->caption();
    WithDialog([&] { form.SpeedSourceBtn->click(); },
               [&](TDir& dialog) {
                   // Directory and mask both change first, so an accidental confirmation would
                   // alter the caption in either part.
                   dialog.openDirectory(QStringLiteral("/"));
                   dialog.Filespec->setText(QStringLiteral("*.none"));
                   if (how == QLatin1String("button"))
                       QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
                   else if (how == QLatin1String("escape"))
                       QTest::keyClick(dialog.Filespec, Qt::Key_Escape);
                   else
                       dialog.close();
               });
    QCOMPARE(form.SourcePanel->caption(), caption);
    QCOMPARE(form.SourceList.count(), 1);
    QVERIFY(form.grid().isMarked(0));
    QCOMPARE(form.SourceFiles->caption(), QStringLiteral("1 File(s)"));
    // What the reopening set stays in the dialog.
    QCOMPARE(forms.dir().FileMask, QStringLiteral("*.*"));
    // The move to "/" is kept, whereas "*.none" was only typed into Filespec and did not reach
    // FileMask.
    QCOMPARE(forms.dir().directory(), QStringLiteral("/"));
}

void PathSelectionTest::removedDirectoryIsReported() {
    // Held by pointer so that reset() can remove the directory while the form still shows its
    // path.
    auto side = std::make_unique<TestDir>();
    side->write("a.txt", "a");
    FormsFixture forms;
    TMainForm& form = forms.main();
    form.ChooseSourcePath(DirOf(*side) + QStringLiteral("/*.txt"));
    const QString caption = form.SourcePanel->caption();
    // Differs from the "*.txt" in the caption, so a command that copied the mask before finding
    // the directory gone would be caught.
    forms.dir().FileMask = QStringLiteral("*.doc");
    side.reset();
    MessageRecorder boxes;
    // Should not run. If a dialog opens after all, closing it lets the test fail at ran() instead
    // of hanging.
    ModalDriver unexpected([](QWidget* modal) { modal->close(); });
    form.SpeedSourceBtn->click();
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Invalid filename.")});
    QCOMPARE(boxes.shown().first().kind, MsgKind::AppError);
    QVERIFY(!unexpected.ran());
    QCOMPARE(form.SourcePanel->caption(), caption);
    QCOMPARE(form.SourceList.count(), 1);
    QCOMPARE(forms.dir().FileMask, QStringLiteral("*.doc"));
}

void PathSelectionTest::enterNeverConfirms() {
    FormsFixture forms;
    bool stillOpenAfterEnter = false;
    bool confirmedByLabel = false;
    WithDialog([&] { forms.main().SpeedTargetBtn->click(); },
               [&](TDir& dialog) {
                   dialog.Filespec->setFocus();
                   // Qt reports the main Return key and the keypad Enter as different keys, so
                   // both are tried.
                   QTest::keyClick(dialog.Filespec, Qt::Key_Return);
                   QTest::keyClick(dialog.Filespec, Qt::Key_Enter, Qt::KeypadModifier);
                   stillOpenAfterEnter = dialog.isVisible();
                   dialog.Filespec->setText(QStringLiteral("*.c"));
                   // The double click is handled before mouseDClick returns, so result() can be
                   // read on the next line.
                   QTest::mouseDClick(dialog.PathLabel, Qt::LeftButton);
                   confirmedByLabel = dialog.result() == QDialog::Accepted;
               });
    QVERIFY(stillOpenAfterEnter);
    QVERIFY(confirmedByLabel);
    QVERIFY(forms.main().TargetPanel->caption().endsWith(QStringLiteral("/*.c")));
}

void PathSelectionTest::targetAfterSourceTakesTheSameChoice() {
    TestDir side;
    side.write("a.txt", "a");
    FormsFixture forms;
    TMainForm& form = forms.main();
    WithDialog([&] { form.SpeedSourceBtn->click(); },
               [&](TDir& dialog) {
                   dialog.openDirectory(DirOf(side));
                   dialog.Filespec->setText(QStringLiteral("*.txt"));
                   Confirm(dialog);
               });
    // Nothing is entered here: the target takes the directory and mask left in the dialog by the
    // source choice.
    WithDialog([&] { form.SpeedTargetBtn->click(); }, Confirm);
    QCOMPARE(form.TargetPanel->caption(), form.SourcePanel->caption());
    QCOMPARE(form.TargetPanel->caption(), DirOf(side) + QStringLiteral("/*.txt"));
    QCOMPARE(form.CurrentList, &form.TargetList);
    // Both sides read the same directory, so a.txt meets itself in one paired row.
    QCOMPARE(form.grid().rowCount(), 1);
    QVERIFY(form.grid().isPaired(0));
}

void PathSelectionTest::listOpensEntries() {
    TestDir side;
    side.mkdir("alpha");
    side.mkdir("Beta");
    side.mkdir(".hidden");
    FormsFixture forms;
    DirectoryTreeList* list = forms.dir().DirectoryListBox1;
    QVERIFY(list->openDirectory(DirOf(side)));
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        shown << list->item(row)->text();
    // The rows before the last two are the path down to the directory and depend on where it lies.
    // "alpha" before "Beta" shows that case is ignored; a bytewise sort would put "Beta" first.
    QCOMPARE(shown.mid(shown.size() - 2), (QStringList{"alpha", "Beta"}));
    list->setCurrentRow(list->count() - 1);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(list->directory(), DirOf(side) + QStringLiteral("/Beta"));
    QCOMPARE(forms.dir().PathLabel->path(), list->directory());
    // Row 0 is the root, so one key press leads from Beta straight up to "/".
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(list->directory(), QStringLiteral("/"));
    // A failed opening returns false and leaves the list where it was.
    QVERIFY(!list->openDirectory(DirOf(side) + QStringLiteral("/missing")));
    QCOMPARE(list->directory(), QStringLiteral("/"));
}

void PathSelectionTest::unreadableDirectoryStillOpens() {
    TestDir side;
    // inner gives the locked directory some content, so an empty listing cannot simply mean an
    // empty directory.
    side.mkdir("locked/inner");
    ::chmod(side.path().c_str(), 0755);
    side.chmod("locked", 0);
    FormsFixture forms;
    DirectoryTreeList* list = forms.dir().DirectoryListBox1;
    const QString locked = DirOf(side) + QStringLiteral("/locked");
    // Root reads every directory, so the list is opened by a child that has
    // dropped to an ordinary user.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    // The child works on its own copy of the fixture and must leave through _exit: returning would
    // run the destructors a second time and carry on with the remaining tests.
    if (child == 0) {
        // The group goes first, since a process that has given up root may no longer change it.
        // Exit code 3 tells this failure from a failed check, which gives 1.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        const bool opened = list->openDirectory(locked);
        // One row for the root and one for each path component: "/tmp/x/locked" has 3 slashes and
        // so 4 rows. A row for inner would make it 5.
        const bool listsNothingInside =
            list->count() == locked.count(QLatin1Char('/')) + 1 && list->directory() == locked;
        ::_exit(opened && listsNothingInside ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code, so this comes before WEXITSTATUS.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
}

void PathSelectionTest::volumeMountedMeanwhileIsOffered() {
    TestDir side;
    // Installed before the fixture is built, so the selector starts out knowing "/" alone.
    MountPoints = {QStringLiteral("/")};
    VolumeSelector::setMountPointSource(TestMountPoints);
    FormsFixture forms;
    const QString stick = QString::fromStdString(side.path().string());
    MountPoints << stick;
    // The selector still holds its earlier list; the new volume is due only once the dialog opens.
    QVERIFY(!forms.dir().DriveComboBox1->volumes().contains(stick));
    forms.dir().openDirectory(stick);
    WithDialog([&forms] { forms.main().SourceDirectoryBtnClick(); },
               [&stick](TDir& dialog) {
                   QVERIFY(dialog.DriveComboBox1->volumes().contains(stick));
                   // The directory lies under both "/" and stick, and the deeper mount point has
                   // to be the one selected.
                   QCOMPARE(dialog.DriveComboBox1->currentData().toString(), stick);
                   dialog.BitBtn2->click();
               });
    // The source is set through a static function and outlives the fixture, so it is taken out
    // again.
    VolumeSelector::setMountPointSource(nullptr);
}

QTEST_MAIN(PathSelectionTest)
#include "tst_PathSelection.moc"
