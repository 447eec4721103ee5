/*
 * Runs the whole window program through RunKolvetForms with different side arguments and checks
 * its return code and what its main window showed. RunAndLook queues a zero timer before the call;
 * inside the program's event loop the timer fills a Seen and then triggers Exit1, which lets the
 * call return. The tests compare only afterwards, when the form is gone, so whatever they need has
 * to be copied into Seen first.
 */
#include "ui/support/MessageRecorder.h"

#include "support/TestDir.h"

#include "ui/AppForms.h"
#include "ui/CaptionPanel.h"
#include "ui/KolvetApp.h"
#include "ui/TDir.h"
#include "ui/TMainForm.h"

#include <QAction>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// The window program from start to exit, with sides given as on the command
// line.
class KolvetAppTest : public QObject {
    Q_OBJECT
private slots:
    void runsUntilTheWindowCloses();
    void givenSidesAreChosen();
    void missingSideIsReported();
};

namespace {

struct Seen {
    QString source;
    QString target;
    QString mask;
    QString dialogDirectory;
    // Starts at -1 so that a look that never ran differs from an empty list, whose count is 0.
    int sourceFiles = -1;
    bool visible = false;
};

// Runs the program with the side paths; once its window shows, records what
// it shows and closes it with File > Exit.
int RunAndLook(const std::vector<std::string>& sidePaths, Seen& seen) {
    QTimer::singleShot(0, [&seen] {
        TMainForm* form = AppForms::MainForm();
        seen.visible = form->isVisible();
        seen.source = form->SourcePanel->caption();
        seen.target = form->TargetPanel->caption();
        seen.mask = AppForms::Dir()->FileMask;
        seen.dialogDirectory = AppForms::Dir()->directory();
        seen.sourceFiles = form->SourceList.count();
        form->SpeedMarkBtn->click();
        form->Exit1->trigger();
    });
    return RunKolvetForms(sidePaths);
}

} // namespace

void KolvetAppTest::runsUntilTheWindowCloses() {
    Seen seen;
    QCOMPARE(RunAndLook({}, seen), 0);
    QVERIFY(seen.visible);
    QVERIFY(seen.source.isEmpty());
    QVERIFY(seen.target.isEmpty());
    QCOMPARE(seen.mask, QStringLiteral("*.*"));
    QVERIFY(AppForms::MainForm() == nullptr);
}

void KolvetAppTest::givenSidesAreChosen() {
    TestDir source;
    source.write("a.txt", "a");
    source.write("b.doc", "b");
    TestDir target;
    Seen seen;
    const int code = RunAndLook({source.dir() + "*.txt", target.dir() + "*.*"}, seen);
    QCOMPARE(code, 0);
    QCOMPARE(seen.source, QString::fromStdString(source.dir() + "*.txt"));
    QCOMPARE(seen.target, QString::fromStdString(target.dir() + "*.*"));
    // The mask *.txt lets a.txt through and keeps b.doc out.
    QCOMPARE(seen.sourceFiles, 1);
    // The dialog is left as the last choice left it.
    QCOMPARE(seen.mask, QStringLiteral("*.*"));
    QCOMPARE(seen.dialogDirectory, QString::fromStdString(target.path().string()));
}

void KolvetAppTest::missingSideIsReported() {
    TestDir target;
    MessageRecorder boxes;
    Seen seen;
    // A side that can't be opened costs one message and stays blank; the run goes on, chooses the
    // target and still returns 0.
    QCOMPARE(RunAndLook({"/no/such/directory/*.*", target.dir() + "*.*"}, seen), 0);
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Invalid filename.")});
    QVERIFY(seen.source.isEmpty());
    QCOMPARE(seen.target, QString::fromStdString(target.dir() + "*.*"));
}

QTEST_MAIN(KolvetAppTest)
#include "tst_KolvetApp.moc"
