/*
 * Runs Copy, Move and Delete from the main window against real directories and compares message
 * boxes, gauge, grid rows and disk afterwards. A test builds Sides, prepares files, opens the
 * directories and marks rows, and only then installs Boxes, which answers and records each message
 * with the gauge as it stood. Press then runs the command to its end, so the checks can follow
 * directly. Files changed between opening and pressing make the grid out of date on purpose, which
 * is how failures in mid-run are produced.
 */
#include "support/FileContent.h"
#include "support/TestDir.h"
#include "ui/support/FormsFixture.h"

#include "ui/CommandGuard.h"
#include "ui/ComparisonView.h"
#include "ui/GridModel.h"
#include "ui/MessageDialog.h"
#include "ui/TMainForm.h"

#include <QAction>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <unistd.h>

#include <set>

namespace {

// A message as it was shown, with the gauge as it stood at that moment.
struct Seen {
    ShownMessage message;
    bool gaugeVisible;
    int gaugeValue;
    int gaugeMaximum;
};

// Answers every box (Cancel first when asked to), recording what it saw.
class Boxes {
public:
    // The responder holds references to this object and to the form, so a Boxes must be destroyed
    // before the form. Declaring it after Sides in a test ensures that.
    Boxes(TMainForm& form, MsgResult confirmation = MsgResult::Ok) {
        SetMessageResponder([this, &form, confirmation](const ShownMessage& message) {
            seen.push_back(
                {message, form.Gauge1->isVisible(), form.Gauge1->value(), form.Gauge1->maximum()});
            // Only the question before a run gets the chosen answer; notices and errors get Ok, so
            // a run can go on past them.
            return message.kind == MsgKind::Confirmation ? confirmation : MsgResult::Ok;
        });
    }
    ~Boxes() { SetMessageResponder({}); }
    Boxes(const Boxes&) = delete;
    Boxes& operator=(const Boxes&) = delete;

    QStringList texts() const {
        QStringList result;
        for (const Seen& s : seen)
            result << s.message.text;
        return result;
    }

    std::vector<Seen> seen;
};

// Bytes that are not valid UTF-8 turn into replacement characters, so the result is for comparing
// shown text and not for reaching a file. Expected and actual names both pass through here and
// still match.
QString Q(const std::string& bytes) {
    return QString::fromStdString(bytes);
}

// One fixed time for the source files. It must not be 0, which TestDir::write takes as "leave the
// time alone".
constexpr std::time_t Stamp = 1623758400;

// Two directories with files a.txt, b.txt, c.txt on the source side, opened
// in the window.
class Sides {
public:
    Sides() {
        for (const char* name : {"a.txt", "b.txt", "c.txt"})
            source.write(name, std::string("content of ") + name, Stamp);
    }
    TMainForm& form() { return forms.main(); }
    // An empty path leaves that side closed, which is how the tests get a window with one
    // directory or none.
    void open(const std::string& sourcePath, const std::string& targetPath) {
        if (!sourcePath.empty())
            form().ChooseSourcePath(Q(sourcePath));
        if (!targetPath.empty())
            form().ChooseTargetPath(Q(targetPath));
    }
    void openBoth() { open(source.dir() + "*.*", target.dir() + "*.*"); }

    // Marks the rows whose source file has one of the names.
    void mark(const std::set<std::string>& names) {
        // Column 0 holds the check mark, column 1 the source file and column 3 the target file.
        // Marks are written straight into the grid, so the model has to be told afterwards that
        // cells changed. A name without a source row is passed over silently; markCount() shows
        // how many marks were really set.
        ComparisonGrid& grid = form().grid();
        for (int row = 0; row < grid.rowCount(); ++row) {
            const GridCell line = grid.cell(1, row);
            if (line.kind == CellKind::File && names.count(line.file->name))
                grid.setCell(0, row, {CellKind::Check});
        }
        form().StringGrid1->gridModel()->cellsChanged();
    }
    int markCount() {
        int count = 0;
        for (int row = 0; row < form().grid().rowCount(); ++row)
            count += form().grid().isMarked(row) ? 1 : 0;
        return count;
    }
    // "source|target" per row, names as the directories hold them.
    QStringList rows() {
        QStringList result;
        const ComparisonGrid& grid = form().grid();
        for (int row = 0; row < grid.rowCount(); ++row) {
            // A side without a file contributes an empty string: "a.txt|" is a file on the source
            // side only, "|a.txt" one on the target side only.
            const GridCell s = grid.cell(1, row), t = grid.cell(3, row);
            result << Q((s.file ? s.file->name : "") + "|" + (t.file ? t.file->name : ""));
        }
        return result;
    }

    // The order matters: members are destroyed in reverse, so the forms are gone before the
    // directories they have open are deleted.
    TestDir source;
    TestDir target;
    FormsFixture forms;
};

// Builds the exact question expected before a copy or move. Lines are parted by a bare carriage
// return, and both directories end in "/", since dir() adds it.
QString CopyMoveConfirmation(const QString& word, int count, const Sides& sides) {
    return word + " " + QString::number(count) + " check marked file(s) from\r" +
           Q(sides.source.dir()) + "\r to\r" + Q(sides.target.dir());
}

// Finds the control by object name, first among the tool buttons and then among the actions, so
// one data column can hold either kind. Both click() and trigger() return only after the command
// has run. A failed check here records the failure and leaves this function only, not the calling
// test.
void Press(TMainForm& form, const QString& control) {
    if (auto* button = form.findChild<QToolButton*>(control)) {
        button->click();
        return;
    }
    QAction* item = form.findChild<QAction*>(control);
    QVERIFY2(item, qPrintable(control));
    item->trigger();
}

} // namespace

// The Copy, Move and Delete commands through the real window, with every
// message box answered through the seam and the files checked on disk.
class FileCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void refusals_data();
    void refusals();
    void cancelledConfirmation_data();
    void cancelledConfirmation();
    void copyThreeFiles();
    void moveThreeFiles();
    void readOnlyFileSkipped_data();
    void readOnlyFileSkipped();
    void failedCopyStopsTheRun();
    void cantMoveReachesTheDefaultErrorBox();
    void oddNames_data();
    void oddNames();
    void windowPaintsDuringTheRun();
    void deleteTriesEveryFile();
    void deleteWithNothingMarked_data();
    void deleteWithNothingMarked();
};

void FileCommandsTest::refusals_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("sourceMask"); // "" leaves the side closed
    QTest::addColumn<QString>("target");     // "other", "same", "link" or ""
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QString>("text");
    const QString notOpen = "Two directories not open.";
    const QString same = "Can't copy or move to same directory";
    // Nothing is marked here either, yet the message about the directories is expected: that check
    // comes before the one for marks.
    QTest::newRow("no source open") << "SpeedCopyBtn"
                                    << ""
                                    << "other" << false << notOpen;
    QTest::newRow("no target open, marks set") << "SpeedMoveBtn"
                                               << "*.*"
                                               << "" << true << notOpen;
    // The masks differ, "*.*" against "*.txt", but the directory is the same, and that alone must
    // be refused.
    QTest::newRow("one directory, two masks") << "SpeedCopyBtn"
                                              << "*.*"
                                              << "same" << true << same;
    QTest::newRow("one directory through a link") << "SpeedMoveBtn"
                                                  << "*.*"
                                                  << "link" << true << same;
    QTest::newRow("nothing marked") << "SpeedCopyBtn"
                                    << "*.*"
                                    << "other" << false << "Nothing check marked";
}

void FileCommandsTest::refusals() {
    QFETCH(QString, button);
    QFETCH(QString, sourceMask);
    QFETCH(QString, target);
    QFETCH(bool, marked);
    QFETCH(QString, text);
    Sides sides;
    ::symlink(sides.source.path().c_str(), sides.target.file("alias").c_str());
    // "link" reaches the source directory through the alias made in the target directory. The two
    // paths differ as text, so the refusal can only come from comparing the directories
    // themselves.
    std::string targetPath;
    if (target == "other")
        targetPath = sides.target.dir() + "*.*";
    else if (target == "same")
        targetPath = sides.source.dir() + "*.txt";
    else if (target == "link")
        targetPath = sides.target.file("alias") + "/*.*";
    sides.open(sourceMask.isEmpty() ? "" : sides.source.dir() + sourceMask.toStdString(),
               targetPath);
    if (marked)
        sides.mark({"a.txt", "b.txt"});
    // Taken after marking and before the command, so that a refusal can be shown to leave the
    // grid's files as they were.
    const QStringList rowsBefore = sides.rows();
    Boxes boxes(sides.form());

    Press(sides.form(), button);

    QCOMPARE(boxes.texts(), QStringList{text});
    QCOMPARE(boxes.seen[0].message.kind, MsgKind::Information);
    QCOMPARE(boxes.seen[0].message.buttons, MsgButtons::Ok);
    QVERIFY(sides.form().Gauge1->isHidden());
    // A refusal must also keep the marks, so the user can correct the cause and try again.
    QCOMPARE(sides.markCount(), marked ? 2 : 0);
    QCOMPARE(sides.rows(), rowsBefore);
    QVERIFY(!Exists(sides.target.file("a.txt")));
    QVERIFY(Exists(sides.source.file("a.txt")));
}

void FileCommandsTest::cancelledConfirmation_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("word");
    // Each command appears twice, once by its tool button and once by its menu item, and both must
    // ask the same question.
    QTest::newRow("copy button") << "SpeedCopyBtn"
                                 << "Copy";
    QTest::newRow("copy menu item") << "CopySelected"
                                    << "Copy";
    QTest::newRow("move button") << "SpeedMoveBtn"
                                 << "Move";
    QTest::newRow("move menu item") << "MoveSelected"
                                    << "Move";
    QTest::newRow("delete button") << "SpeedDeleteBtn"
                                   << "Delete";
    QTest::newRow("delete menu item") << "DeleteSelected"
                                      << "Delete";
}

void FileCommandsTest::cancelledConfirmation() {
    QFETCH(QString, control);
    QFETCH(QString, word);
    Sides sides;
    sides.openBoth();
    sides.mark({"a.txt", "b.txt", "c.txt"});
    Boxes boxes(sides.form(), MsgResult::Cancel);

    Press(sides.form(), control);

    // Deleting concerns one side, so its question names the source directory only, without the
    // "to" part.
    const QString expected = word == "Delete"
                                 ? "Delete 3 check marked file(s) from\r" + Q(sides.source.dir())
                                 : CopyMoveConfirmation(word, 3, sides);
    QCOMPARE(boxes.texts(), QStringList{expected});
    QCOMPARE(boxes.seen[0].message.kind, MsgKind::Confirmation);
    QCOMPARE(boxes.seen[0].message.buttons, MsgButtons::OkCancel);
    // After Cancel nothing may have changed: the marks stay, the gauge was not left showing, and
    // the files are where they were.
    QCOMPARE(sides.markCount(), 3);
    QVERIFY(sides.form().Gauge1->isHidden());
    QVERIFY(Exists(sides.source.file("a.txt")));
    QVERIFY(!Exists(sides.target.file("a.txt")));
}

void FileCommandsTest::copyThreeFiles() {
    Sides sides;
    sides.source.write("d.txt", "not marked");
    sides.openBoth();
    sides.mark({"a.txt", "b.txt", "c.txt"});
    Boxes boxes(sides.form());

    Press(sides.form(), "SpeedCopyBtn");

    // Comparing the whole list also proves that no further box appeared during the run.
    QCOMPARE(boxes.texts(), QStringList{CopyMoveConfirmation("Copy", 3, sides)});
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        QCOMPARE(ReadFile(sides.target.file(name)), std::string("content of ") + name);
    QVERIFY(!Exists(sides.target.file("d.txt")));
    // The new target files are listed although the test never reopened the directories, so the
    // command itself has read them again. That also clears the marks.
    QCOMPARE(sides.rows(), (QStringList{"a.txt|a.txt", "b.txt|b.txt", "c.txt|c.txt", "d.txt|"}));
    QCOMPARE(sides.markCount(), 0);
    QVERIFY(sides.form().Gauge1->isHidden());
    QCOMPARE(sides.form().Gauge1->value(), 0);
    // The copies keep their times, so the pairs no longer differ.
    sides.form().DifferentFiles->click();
    // Only d.txt, which has no partner, is left when the view is limited to files that differ.
    QCOMPARE(sides.rows(), QStringList{"d.txt|"});
}

void FileCommandsTest::moveThreeFiles() {
    Sides sides;
    // An existing target file is to be replaced. The list of boxes below holds the confirmation
    // alone, so no second question is asked for it.
    sides.target.write("b.txt", "old target");
    sides.openBoth();
    sides.mark({"a.txt", "b.txt", "c.txt"});
    Boxes boxes(sides.form());

    Press(sides.form(), "SpeedMoveBtn");

    QCOMPARE(boxes.texts(), QStringList{CopyMoveConfirmation("Move", 3, sides)});
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
        QVERIFY(!Exists(sides.source.file(name)));
        QCOMPARE(ReadFile(sides.target.file(name)), std::string("content of ") + name);
    }
    // All three names have changed sides, b.txt included, with the new content in place of the
    // old.
    QCOMPARE(sides.rows(), (QStringList{"|a.txt", "|b.txt", "|c.txt"}));
    QVERIFY(sides.form().Gauge1->isHidden());
}

void FileCommandsTest::readOnlyFileSkipped_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("targetReadOnly"); // else the source is
    QTest::addColumn<bool>("skipped");
    QTest::newRow("copy onto a read-only target") << "SpeedCopyBtn" << true << true;
    QTest::newRow("move onto a read-only target") << "SpeedMoveBtn" << true << true;
    QTest::newRow("move of a read-only source") << "SpeedMoveBtn" << false << true;
    // Copying only reads the source, so a read-only source is no obstacle; moving would remove it,
    // and the row above expects it to be skipped.
    QTest::newRow("copy of a read-only source") << "SpeedCopyBtn" << false << false;
}

void FileCommandsTest::readOnlyFileSkipped() {
    QFETCH(QString, button);
    QFETCH(bool, targetReadOnly);
    QFETCH(bool, skipped);
    Sides sides;
    if (targetReadOnly) {
        sides.target.write("b.txt", "read-only target");
        sides.target.chmod("b.txt", 0444);
    } else {
        sides.source.chmod("b.txt", 0444);
    }
    sides.openBoth();
    sides.mark({"a.txt", "b.txt", "c.txt"});
    Boxes boxes(sides.form());

    Press(sides.form(), button);

    const QString word = button == "SpeedCopyBtn" ? "Copy" : "Move";
    QStringList expected{CopyMoveConfirmation(word, 3, sides)};
    // The notice has the same wording for both commands and gives the full path on each side.
    if (skipped)
        expected << "Can not Copy or Move ReadOnly file " + Q(sides.source.file("b.txt")) + " to " +
                        Q(sides.target.file("b.txt"));
    QCOMPARE(boxes.texts(), expected);
    if (skipped) {
        const Seen& notice = boxes.seen[1];
        QCOMPARE(notice.message.kind, MsgKind::Information);
        QCOMPARE(notice.message.buttons, MsgButtons::Ok);
        QVERIFY(notice.gaugeVisible);
        // a.txt is finished and b.txt is not yet counted when the notice appears, so the gauge
        // stands at 1 of 3.
        QCOMPARE(notice.gaugeValue, 1);
        QCOMPARE(notice.gaugeMaximum, 3);
        // With a read-only source there was no b.txt in the target to begin with. ReadFile gives
        // an empty string for a file that cannot be read, so "" means that none was created.
        QCOMPARE(ReadFile(sides.target.file("b.txt")),
                 std::string(targetReadOnly ? "read-only target" : ""));
    } else {
        QCOMPARE(ReadFile(sides.target.file("b.txt")), std::string("content of b.txt"));
    }
    // c.txt comes after the skipped file, so its arrival shows that the run went on.
    QCOMPARE(ReadFile(sides.target.file("c.txt")), std::string("content of c.txt"));
    QVERIFY(sides.form().Gauge1->isHidden());
}

void FileCommandsTest::failedCopyStopsTheRun() {
    Sides sides;
    sides.openBoth();
    sides.mark({"a.txt", "b.txt", "c.txt"});
    ::unlink(sides.source.file("b.txt").c_str()); // gone since the scan
    Boxes boxes(sides.form());

    Press(sides.form(), "SpeedCopyBtn");

    // The code is the negated system error number, here 2 for a file that does not exist, followed
    // by the system's text for it.
    QCOMPARE(boxes.texts(), (QStringList{CopyMoveConfirmation("Copy", 3, sides),
                                         "Could not copy " + Q(sides.source.file("b.txt")) +
                                             " to " + Q(sides.target.file("b.txt")) +
                                             "\rError Code = -2 (No such file or directory)"}));
    QCOMPARE(boxes.seen[1].message.kind, MsgKind::Error);
    QCOMPARE(boxes.seen[1].message.buttons, MsgButtons::Ok);
    // Unlike a read-only file, a failed copy ends the run: a.txt was done before it and stays,
    // c.txt is not reached.
    QVERIFY(Exists(sides.target.file("a.txt")));
    QVERIFY(!Exists(sides.target.file("c.txt")));
    QVERIFY(sides.form().Gauge1->isHidden());
    QCOMPARE(sides.form().Gauge1->value(), 0);
    // The directories are read again even after the failure, so b.txt, now on neither side, has
    // dropped out.
    QCOMPARE(sides.rows(), (QStringList{"a.txt|a.txt", "c.txt|"}));
}

// Only a word other than "Move" skips the source's read-only test, so the
// move itself meets the read-only source that it cannot rename.
void FileCommandsTest::cantMoveReachesTheDefaultErrorBox() {
    Sides sides;
    sides.source.chmod("b.txt", 0444);
    sides.target.write("b.txt", "old target");
    sides.openBoth();
    sides.mark({"a.txt", "b.txt", "c.txt"});
    const QStringList rowsBefore = sides.rows();
    Boxes boxes(sides.form());

    // The word goes straight to CopyMove, past the buttons. With RunGuarded around the call, the
    // failure is expected as an AppError box and not as the Error box of a failed copy.
    RunGuarded([&] { sides.form().CopyMove("Shift"); });

    QCOMPARE(boxes.texts(),
             (QStringList{CopyMoveConfirmation("Shift", 3, sides),
                          "Cannot move file " + Q(sides.source.file("b.txt")) + "."}));
    QCOMPARE(boxes.seen[1].message.kind, MsgKind::AppError);
    // The files are taken in order: a.txt has already moved, b.txt fails, and c.txt is left
    // untouched.
    QVERIFY(!Exists(sides.source.file("a.txt")));
    QCOMPARE(ReadFile(sides.target.file("b.txt")), std::string("old target"));
    QVERIFY(Exists(sides.source.file("c.txt")));
    // The command ended there: the gauge as it stood, nothing read again.
    QVERIFY(sides.form().Gauge1->isVisible());
    QCOMPARE(sides.form().Gauge1->value(), 1);
    // a.txt has left the source directory, yet the grid still lists it, marked, because the
    // command stopped before reading the directories again.
    QCOMPARE(sides.rows(), rowsBefore);
    QCOMPARE(sides.markCount(), 3);

    // The next command's gauge starts from nothing again. Its one file has
    // gone, so the error box shows the gauge mid-run.
    Press(sides.form(), "SpeedUnMarkBtn");
    sides.mark({"a.txt"});
    // Drops the boxes of the first command, so that index 0 is the new confirmation and index 1
    // the error.
    boxes.seen.clear();
    Press(sides.form(), "SpeedCopyBtn");
    QCOMPARE(boxes.seen.size(), std::size_t{2});
    QCOMPARE(boxes.seen[1].message.kind, MsgKind::Error);
    QVERIFY(boxes.seen[1].gaugeVisible);
    QCOMPARE(boxes.seen[1].gaugeValue, 0);
    QCOMPARE(boxes.seen[1].gaugeMaximum, 1);
    QVERIFY(sides.form().Gauge1->isHidden());
}

void FileCommandsTest::oddNames_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("folder"); // below each side's directory
    // The byte 0xE9 followed by a dot is not valid UTF-8. The hex escape ends at the dot, which is
    // no hex digit.
    const QByteArray latin1 = "caf\xe9.txt";
    const QByteArray spaced = "two  words .txt";
    const QByteArray spacedFolder = "a folder with spaces";
    for (const char* word : {"Copy", "Move", "Delete"}) {
        // "Copy" gives "SpeedCopyBtn", the object name that Press looks for.
        const QString button = QStringLiteral("Speed%1Btn").arg(word);
        QTest::addRow("%s of a name that is not UTF-8", word)
            << button << latin1 << QByteArray("plain");
        QTest::addRow("%s between folders with spaces", word) << button << spaced << spacedFolder;
    }
}

// Names reach the disk as the directory holds them, whatever their bytes.
void FileCommandsTest::oddNames() {
    QFETCH(QString, button);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, folder);
    Sides sides;
    const std::string sub = folder.toStdString() + "/";
    sides.source.mkdir(folder.toStdString());
    sides.target.mkdir(folder.toStdString());
    // The same relative path serves both sides and is kept as raw bytes; only the text compared
    // with the grid goes through Q.
    const std::string file = sub + name.toStdString();
    sides.source.write(file, "odd name", Stamp);
    sides.open(sides.source.dir() + sub + "*.*", sides.target.dir() + sub + "*.*");
    sides.mark({name.toStdString()});
    Boxes boxes(sides.form());

    Press(sides.form(), button);

    QCOMPARE(boxes.seen.size(), std::size_t{1}); // the confirmation alone
    const bool deleted = button == "SpeedDeleteBtn";
    const bool kept = button == "SpeedCopyBtn";
    QCOMPARE(Exists(sides.source.file(file)), kept);
    // After a delete the target never had the file, and ReadFile returns "" for it. After a copy
    // or move it must hold the content written to the source.
    QCOMPARE(ReadFile(sides.target.file(file)), deleted ? std::string() : "odd name");
    const QString shown = Q(name.toStdString());
    // Copy gives the name on both sides, as "name|name", and Move gives "|name". After Delete no
    // row may contain the name at all.
    const QString row = (kept ? shown : "") + "|" + (deleted ? "" : shown);
    QCOMPARE(sides.rows().filter(shown), deleted ? QStringList{} : QStringList{row});
}

// Paint events get through while the files are worked on.
void FileCommandsTest::windowPaintsDuringTheRun() {
    Sides sides;
    sides.openBoth();
    sides.mark({"a.txt", "b.txt"});
    Boxes boxes(sides.form());
    bool ranDuringTheRun = false;
    // A zero timer fires only when events are processed. It is started just before the command, so
    // it finds the gauge visible only if the run itself lets events through; fired later, it would
    // find the gauge hidden and leave the flag false.
    QTimer::singleShot(0, &sides.form(),
                       [&] { ranDuringTheRun = sides.form().Gauge1->isVisible(); });

    Press(sides.form(), "SpeedCopyBtn");

    QVERIFY(ranDuringTheRun);
}

void FileCommandsTest::deleteTriesEveryFile() {
    Sides sides;
    sides.source.write("d.txt", "d");
    // On disk, removing a file depends on the permissions of its directory and not on its own. The
    // message expected for b.txt therefore comes from the command respecting the read-only mode.
    sides.source.chmod("b.txt", 0444);
    sides.openBoth();
    sides.mark({"a.txt", "b.txt", "c.txt", "d.txt"});
    ::unlink(sides.source.file("c.txt").c_str()); // gone since the scan
    // Created after the target was opened, so its row at the end shows that the directories were
    // read again after the delete.
    sides.target.write("new.txt", "appeared in the target");
    Boxes boxes(sides.form());

    Press(sides.form(), "SpeedDeleteBtn");

    QCOMPARE(boxes.texts(),
             (QStringList{"Delete 4 check marked file(s) from\r" + Q(sides.source.dir()),
                          "Could not delete " + Q(sides.source.file("b.txt")),
                          "Could not delete " + Q(sides.source.file("c.txt"))}));
    QCOMPARE(boxes.seen[1].message.kind, MsgKind::Information);
    // The gauge counts files tried, not files deleted: it is at 1 after a.txt, and at 2 when c.txt
    // fails, although b.txt failed before it.
    QCOMPARE(boxes.seen[1].gaugeValue, 1);
    QCOMPARE(boxes.seen[2].gaugeValue, 2);
    QCOMPARE(boxes.seen[2].gaugeMaximum, 4);
    QVERIFY(!Exists(sides.source.file("a.txt")));
    QCOMPARE(ReadFile(sides.source.file("b.txt")), std::string("content of b.txt"));
    QVERIFY(!Exists(sides.source.file("d.txt")));
    // b.txt is still there because it was kept, while c.txt is gone from the grid because it no
    // longer exists, even though deleting it was reported as a failure.
    QCOMPARE(sides.rows(), (QStringList{"b.txt|", "|new.txt"}));
    QVERIFY(sides.form().Gauge1->isHidden());
    QCOMPARE(sides.form().Gauge1->value(), 0);
}

void FileCommandsTest::deleteWithNothingMarked_data() {
    QTest::addColumn<bool>("sourceOpen");
    // Delete has no message of its own for a closed source. Without a directory there are no
    // marks, so both rows expect the same text, unlike Copy and Move, which report the directories
    // first.
    QTest::newRow("no source open") << false;
    QTest::newRow("no marks") << true;
}

void FileCommandsTest::deleteWithNothingMarked() {
    QFETCH(bool, sourceOpen);
    Sides sides;
    if (sourceOpen)
        sides.openBoth();
    Boxes boxes(sides.form());

    Press(sides.form(), "SpeedDeleteBtn");

    QCOMPARE(boxes.texts(), QStringList{"Nothing check marked"});
    QCOMPARE(boxes.seen[0].message.kind, MsgKind::Information);
    QVERIFY(Exists(sides.source.file("a.txt")));
}

QTEST_MAIN(FileCommandsTest)
#include "tst_FileCommands.moc"
