/*
 * Runs the Print Listing and Printer Setup commands from menu action to finished output: a text
 * file, PDF pages or an error message. For each test, init builds two sample directories, a main
 * form comparing them, a fake that takes the place of the dialogs and a recorder for message
 * boxes. Tests set the fake's public fields, trigger an action and read back what fake and
 * recorder saw; those about the real dialogs drop the fake first and answer through ModalDriver.
 * PDF results are read with command line tools such as pdftotext, which have to be on the path.
 */
#include "compare/Entries.h"
#include "compare/MatchPass.h"
#include "report/SmallFileLimit.h"
#include "support/FileContent.h"
#include "support/SampleSides.h"
#include "support/TestDir.h"
#include "ui/support/FormsFixture.h"
#include "ui/support/MessageRecorder.h"
#include "ui/support/ModalDriver.h"

#include "ui/ListingPrinter.h"
#include "ui/PrintDialogs.h"
#include "ui/TMainForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <unistd.h>

namespace {

using namespace SampleSides;

// Halves of one listing row, compared byte for byte. Month and hour are padded with a space and
// not a zero, so "7/03/95" takes the same width as "11/28/03".
const std::string ESource = " e.txt                 4  11/28/03  12:07am ";
const std::string ETarget = " e.txt                 4   7/03/95   2:05pm ";

// Answers the print, save and set-up dialogs in place of the user, and
// records what they were shown.
class FakePrintDialogs : public PrintDialogs {
public:
    // Creating the object is enough to divert the commands to it. The destructor passes nullptr,
    // which brings the real dialogs back, so only one fake should exist at a time.
    FakePrintDialogs() { SetPrintDialogs(this); }
    ~FakePrintDialogs() override { SetPrintDialogs(nullptr); }

    bool printAccepted = true;
    bool printToFile = true;
    QString pdfPath; // when set, the print dialog chooses PDF output to it
    // Without a value, as by default, the save dialog counts as cancelled.
    std::optional<QString> savePath;
    QString setUpPdfPath; // when set, the set-up dialog chooses PDF output to it

    int printShown = 0;
    int saveShown = 0;
    bool printToFileShown = false;
    QString saveTitle;
    QString lastPathShown;
    // Used only for its address, to show that two commands worked on the same printer.
    QPrinter* printerShown = nullptr;

    // Records toFile as the caller passed it in and overwrites it only on acceptance, so a
    // cancelled dialog leaves the caller's choice alone.
    bool print(QPrinter& printer, bool& toFile, QWidget*) override {
        ++printShown;
        printToFileShown = toFile;
        printerShown = &printer;
        if (!pdfPath.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfPath);
        }
        if (printAccepted)
            toFile = printToFile;
        return printAccepted;
    }
    std::optional<QString> save(const QString& title, const QString& lastPath, QWidget*) override {
        ++saveShown;
        saveTitle = title;
        lastPathShown = lastPath;
        return savePath;
    }
    // Returns nothing: the choice is written into the caller's printer, where a later print finds
    // it.
    void setUp(QPrinter& printer, QWidget*) override {
        printerShown = &printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(setUpPdfPath);
    }
};

// A program that cannot be started yields an empty string, so the failure shows in the caller's
// check of the text.
QString Run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Print Listing and Printer Setup through the real commands, with the dialogs
// and the message boxes answered through their seams.
class PrintListingTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void writesTheListingFile();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void asksBeforeOverwriting_data();
    void asksBeforeOverwriting();
    void keepsPrintToFileAndTheLastFileName();
    void aWriteFailureLeavesTheOldFile();
    void printsToPdf();
    void printsOnThePrinterChosenInSetup();
    void aJobThatCannotStartIsReported();
    void startsANewPageWhenThePageIsFull();
    void wrapsALineWiderThanThePage();
    void thePrintDialogOffersPrintToFile();
    void theSaveDialogAsksNothingAndNeedsAnExistingDirectory();
    void theSetUpDialogChoosesThePrinterThatPrintListingUses_data();
    void theSetUpDialogChoosesThePrinterThatPrintListingUses();

private:
    std::string expectedListing() const;
    QString pdfText(const QString& pdf) const;

    // Pointers, because init builds a fresh set for every test and data row, and some tests give
    // up dialogs early.
    std::unique_ptr<TestDir> dir;
    std::unique_ptr<FormsFixture> forms;
    std::unique_ptr<FakePrintDialogs> dialogs;
    std::unique_ptr<MessageRecorder> messages;
};

// Source a.txt, b.txt, d.txt, e.txt; target b.txt (same time), c.txt, d.txt
// (newer), e.txt (older).
void PrintListingTest::init() {
    dir = std::make_unique<TestDir>();
    SampleSides::Write(*dir);
    // Kept apart from src and tgt, so that files written by the tests do not turn up in the
    // comparison.
    dir->mkdir("out");
    // The sample has d.txt newer in the target; e.txt adds the opposite case, newer in the source.
    dir->write("src/e.txt", "eeee", Newer());
    dir->write("tgt/e.txt", "eeee", Older());
    forms = std::make_unique<FormsFixture>();
    forms->main().ChooseSourcePath(QString::fromStdString(dir->dir() + "src/*.*"));
    forms->main().ChooseTargetPath(QString::fromStdString(dir->dir() + "tgt/*.*"));
    dialogs = std::make_unique<FakePrintDialogs>();
    messages = std::make_unique<MessageRecorder>();
}

// Undoes init backwards: recorder and fake go before the form whose commands use them, and the
// directory goes last because the form still refers to it.
void PrintListingTest::cleanup() {
    messages.reset();
    dialogs.reset();
    forms.reset();
    dir.reset();
}

std::string PrintListingTest::expectedListing() const {
    const std::string source = dir->dir() + "src/*.*";
    const std::string target = dir->dir() + "tgt/*.*";
    // The source path is padded to 45 characters before the tab, so a path of 30 gets 15 spaces.
    // The subtraction is unsigned, so the path must not be longer than 45. An empty line follows
    // the heading.
    std::string bytes = source + std::string(45 - source.size(), ' ') + "\t" + target + "\r\n\r\n";
    // Rows go by name. A file found on one side only faces a blank half, as a.txt and c.txt do,
    // and b.txt has equal halves because its times agree.
    for (const auto& [s, t] : std::vector<std::pair<std::string, std::string>>{
             {A, Spaces44}, {B, B}, {Spaces44, C}, {DSource, DTarget}, {ESource, ETarget}})
        bytes += s + "\t" + t + "\r\n";
    return bytes;
}

void PrintListingTest::writesTheListingFile() {
    const std::string path = dir->file("out/listing.txt");
    // The fake accepts printing to a file by default, so a save path is all it takes to get the
    // listing written.
    dialogs->savePath = QString::fromStdString(path);
    forms->main().PrintListing1->trigger();
    QCOMPARE(dialogs->saveTitle, QStringLiteral("Print Listing To File"));
    QVERIFY(messages->shown().isEmpty());
    QCOMPARE(ReadFile(path), expectedListing());
}

// question tells which of the three successive questions is cancelled, counting from 0.
void PrintListingTest::cancelWritesNothing_data() {
    QTest::addColumn<int>("question");
    QTest::newRow("cancel in the print dialog") << 0;
    QTest::newRow("cancel in the save dialog") << 1;
    QTest::newRow("cancel the overwrite question") << 2;
}

void PrintListingTest::cancelWritesNothing() {
    QFETCH(int, question);
    const std::string path = dir->write("out/listing.txt", "old");
    // Questions before the cancelled one are let through: for question 2 the print dialog is
    // accepted and a path is given, so the command gets as far as the overwrite box.
    dialogs->printAccepted = question != 0;
    if (question != 1)
        dialogs->savePath = QString::fromStdString(path);
    // Queued for every row, though only question 2 reaches a message box that uses it.
    messages->queueAnswer(MsgResult::Cancel);
    forms->main().PrintListing1->trigger();
    // A cancelled print dialog must end the command before the save dialog appears.
    QCOMPARE(dialogs->saveShown, question == 0 ? 0 : 1);
    QCOMPARE(messages->shown().size(), question == 2 ? 1 : 0);
    QCOMPARE(ReadFile(path), std::string("old"));
}

void PrintListingTest::asksBeforeOverwriting_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("asked");
    QTest::newRow("nothing there") << "listing.txt" << false;
    QTest::newRow("a file") << "old.txt" << true;
    QTest::newRow("a hidden file") << ".hidden" << true;
    QTest::newRow("a dangling link") << "dangling" << true;
}

void PrintListingTest::asksBeforeOverwriting() {
    QFETCH(QString, name);
    QFETCH(bool, asked);
    dir->write("out/old.txt", "old");
    dir->write("out/.hidden", "old");
    // A check that follows the link would find nothing there and skip the question; the link
    // itself has to count as an existing entry.
    QVERIFY(::symlink("missing-target", dir->file("out/dangling").c_str()) == 0);
    const QString path = QString::fromStdString(dir->file("out/")) + name;
    dialogs->savePath = path;
    // No answer is queued, yet the listing is expected below, so this relies on the recorder
    // agreeing by default.
    forms->main().PrintListing1->trigger();
    QCOMPARE(messages->shown().size(), asked ? 1 : 0);
    if (asked) {
        const ShownMessage& question = messages->shown().first();
        QCOMPARE(question.text, QStringLiteral("Overwrite ") + path + QLatin1Char('?'));
        QCOMPARE(question.kind, MsgKind::Confirmation);
        QCOMPARE(question.buttons, MsgButtons::OkCancel);
    }
    QCOMPARE(ReadFile(path.toStdString()), expectedListing());
}

void PrintListingTest::keepsPrintToFileAndTheLastFileName() {
    const QString path = QString::fromStdString(dir->file("out/listing.txt"));
    dialogs->savePath = path;
    dialogs->printToFile = true;
    forms->main().PrintListing1->trigger();
    // This run is cancelled because it only has to show that the dialog opens with the first run's
    // choice.
    dialogs->printAccepted = false;
    forms->main().PrintListing1->trigger();
    QVERIFY(dialogs->printToFileShown);
    dialogs->printAccepted = true;
    // Goes on to the save dialog, which must be offered the first run's file; the cancelled run in
    // between must not have cleared it.
    forms->main().PrintListing1->trigger();
    QCOMPARE(dialogs->lastPathShown, path);
}

void PrintListingTest::aWriteFailureLeavesTheOldFile() {
    const std::string path = dir->write("out/listing.txt", "old");
    dialogs->savePath = QString::fromStdString(path);
    {
        // Limited to the one command, so that the checks below run without it.
        const SmallFileLimit limit;
        forms->main().PrintListing1->trigger();
    }
    // The question comes first and is agreed to, so the write really starts before it fails.
    QCOMPARE(messages->texts(), QStringList{"Overwrite " + QString::fromStdString(path) + "?"} +
                                    QStringList{"File too large."});
    QCOMPARE(messages->shown().last().kind, MsgKind::AppError);
    QCOMPARE(ReadFile(path), std::string("old"));
    // Only listing.txt may be left; a partly written temporary file beside it would make the count
    // 2.
    QCOMPARE(std::distance(std::filesystem::directory_iterator(dir->file("out")),
                           std::filesystem::directory_iterator()),
             1);
}

// The -layout option keeps text at its horizontal position, which the column checks need, and "-"
// sends the result to standard output, where Run collects it.
QString PrintListingTest::pdfText(const QString& pdf) const {
    return Run(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
}

void PrintListingTest::printsToPdf() {
    const QString pdf = QString::fromStdString(dir->file("out/listing.pdf"));
    // With printing to file off, the job goes to the printer, which the fake points at a PDF file;
    // the save dialog belongs to the text listing alone.
    dialogs->printToFile = false;
    dialogs->pdfPath = pdf;
    forms->main().PrintListing1->trigger();
    QVERIFY2(messages->shown().isEmpty(), qPrintable(messages->texts().join('|')));
    QCOMPARE(dialogs->saveShown, 0);

    // Text and line order, and the target parts starting in one column.
    QStringList lines = pdfText(pdf).split('\n', Qt::SkipEmptyParts);
    // Lines holding only spaces or a form feed survive the split above. Without them the heading
    // and five rows remain, 6 in all.
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    QCOMPARE(lines.size(), 6);
    QVERIFY(lines[0].contains(QString::fromStdString(dir->dir() + "src/*.*")));
    QVERIFY(lines[0].contains(QString::fromStdString(dir->dir() + "tgt/*.*")));
    const QStringList names = {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"};
    for (int row = 0; row < names.size(); ++row)
        QVERIFY2(lines[row + 1].contains(names[row]), qPrintable(lines[row + 1]));
    // b.txt stands on both sides, so its last occurrence marks the column where target parts
    // begin.
    const qsizetype targetColumn = lines[2].lastIndexOf("b.txt");
    QVERIFY(targetColumn > lines[2].indexOf("b.txt"));
    // c.txt exists only in the target, so its sole occurrence must already be in that column.
    QCOMPARE(lines[3].indexOf("c.txt"), targetColumn);
    QCOMPARE(lines[4].lastIndexOf("d.txt"), targetColumn);
    QCOMPARE(lines[5].lastIndexOf("e.txt"), targetColumn);
    QCOMPARE(lines[1].indexOf("a.txt"), lines[2].indexOf("b.txt"));

    // Exactly the older file of each differing pair is in the bold italic
    // face: the source d.txt and the target e.txt.
    const QString fonts = Run(QStringLiteral("pdffonts"), {pdf});
    QVERIFY2(fonts.contains("LiberationMono-BoldItalic"), qPrintable(fonts));
    // The whitespace after Bold is needed, or BoldItalic would match too and the plain bold face
    // would go unproven.
    QVERIFY2(fonts.contains(QRegularExpression("LiberationMono-Bold\\s")), qPrintable(fonts));
    const QString xml = Run(QStringLiteral("pdftohtml"), {"-xml", "-i", "-stdout", "-q", pdf});
    QStringList italic;
    // Bold italic text may have a bold tag nested inside the italic one, so that tag is skipped
    // and the capture runs to the next tag.
    const QRegularExpression italicText("<i>(?:<b>)?([^<]*)");
    for (auto match = italicText.globalMatch(xml); match.hasNext();)
        italic << match.next().captured(1).simplified();
    // Matches come in page order, so d.txt precedes e.txt. Both sides are simplified because the
    // padding does not matter here.
    QCOMPARE(italic, (QStringList{QString::fromStdString(DSource).simplified(),
                                  QString::fromStdString(ETarget).simplified()}));
}

void PrintListingTest::printsOnThePrinterChosenInSetup() {
    const QString pdf = QString::fromStdString(dir->file("out/setup.pdf"));
    dialogs->setUpPdfPath = pdf;
    forms->main().PrinterSetup1->trigger();
    QPrinter* setUp = dialogs->printerShown;
    // pdfPath stays empty, so the fake's print dialog leaves the printer alone and the output name
    // can only come from set-up.
    dialogs->printToFile = false;
    forms->main().PrintListing1->trigger();
    QCOMPARE(dialogs->printerShown, setUp);
    QVERIFY(messages->shown().isEmpty());
    QVERIFY(pdfText(pdf).contains("a.txt"));
}

void PrintListingTest::aJobThatCannotStartIsReported() {
    dialogs->printToFile = false;
    // The directory "missing" is not created, so the printer cannot open its output file.
    dialogs->pdfPath = QString::fromStdString(dir->file("missing/listing.pdf"));
    forms->main().PrintListing1->trigger();
    QCOMPARE(messages->shown().size(), 1);
    QCOMPARE(messages->shown().first().kind, MsgKind::AppError);
    // Only the closing full stop is checked, not the wording.
    QVERIFY(messages->shown().first().text.endsWith('.'));
}

void PrintListingTest::startsANewPageWhenThePageIsFull() {
    std::vector<EntryFields> files;
    // Counting from 1000 gives every name four digits, row-1000 to row-1149, so order by name is
    // also order by number.
    for (int i = 0; i < 150; ++i)
        files.push_back({"row-" + std::to_string(1000 + i) + ".txt"});
    const DirectoryList source = MakeList(files);
    ComparisonGrid grid;
    // With an empty target each file gets a row of its own, which makes 150 rows.
    RunMatchPass(MatchMode::All, source, DirectoryList{}, grid);
    const QString pdf = QString::fromStdString(dir->file("out/pages.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // Calls the printer code directly, so neither the form nor the dialogs from init take part.
    ListingPrinter::printTo(printer, ListingLayout(grid, "/s/*.*", ""));
    // Two or three pages are accepted, as the number depends on the page size; a single page would
    // mean that no break took place.
    QVERIFY(
        Run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression("Pages:\\s+[23]\\n")));
    QStringList rows = pdfText(pdf).split('\n');
    // Drops headings and blank lines, so the count covers file rows alone.
    rows.removeIf([](const QString& line) { return !line.contains("row-"); });
    QCOMPARE(rows.size(), 150);
    // Together with the count of 150 this shows that no row is lost, repeated or out of order at a
    // page break.
    for (int i = 0; i < rows.size(); ++i)
        QVERIFY2(rows[i].contains(QString("row-%1.txt").arg(1000 + i)), qPrintable(rows[i]));
}

// A long name widens every line of the comparison past the page: the target
// half must still print, on the page, not beyond its right edge.
void PrintListingTest::wrapsALineWiderThanThePage() {
    // 154 characters with the extension, far more than the usual name column holds.
    const std::string longName = std::string(150, 'n') + ".txt";
    const DirectoryList source = MakeList({{longName, 0x2F7C00E0u, 7}});
    const DirectoryList target = MakeList({{"target-only.txt", 0x1EE370AFu, 12345}});
    ComparisonGrid grid;
    RunMatchPass(MatchMode::All, source, target, grid);
    const QString pdf = QString::fromStdString(dir->file("out/wide.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ListingPrinter::printTo(printer, ListingLayout(grid, "/s/*.*", "/t/*.*"));

    // With -bbox the tool lists each word with its coordinates, in the same unit as the page
    // width, so the two can be compared directly.
    const QString boxes = Run(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
    const QRegularExpression pageWidth("<page width=\"([0-9.]+)\"");
    const QRegularExpressionMatch page = pageWidth.match(boxes);
    QVERIFY(page.hasMatch());
    const QRegularExpression wordRight("xMax=\"([0-9.]+)\"");
    // Checks the right edge of every word against the width of the first page.
    for (auto word = wordRight.globalMatch(boxes); word.hasNext();)
        QVERIFY(word.next().captured(1).toDouble() <= page.captured(1).toDouble());
    QString text = pdfText(pdf);
    // Wrapping may cut a name or date anywhere. With all whitespace gone the pieces join up again
    // and can be found as whole strings.
    text.remove(QRegularExpression("\\s"));
    for (const char* part : {"target-only.txt", "12345", "7/03/95", "2:05pm", "11/28/03"})
        QVERIFY2(text.contains(QLatin1String(part)), part);
    QVERIFY(text.contains(QString::fromStdString(longName)));
}

void PrintListingTest::thePrintDialogOffersPrintToFile() {
    // Dropping the fake brings back the real dialogs for CurrentPrintDialogs.
    dialogs.reset();
    QPrinter printer;
    bool toFile = false;
    // Starts as the opposite of what is expected, so a driver that never ran cannot pass.
    bool shownTicked = true;
    const ModalDriver tick([&](QWidget* modal) {
        auto* box = modal->findChild<QCheckBox*>(QStringLiteral("PrintToFile"));
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Print to file"));
        shownTicked = box->isChecked();
        box->setChecked(true);
        qobject_cast<QDialog*>(modal)->accept();
    });
    QVERIFY(CurrentPrintDialogs().print(printer, toFile, &forms->main()));
    QVERIFY(!shownTicked);
    QVERIFY(toFile);
    // The second showing must start ticked, because toFile is now true, and rejecting it must
    // leave toFile true.
    const ModalDriver cancel([&](QWidget* modal) {
        shownTicked = modal->findChild<QCheckBox*>(QStringLiteral("PrintToFile"))->isChecked();
        qobject_cast<QDialog*>(modal)->reject();
    });
    QVERIFY(!CurrentPrintDialogs().print(printer, toFile, &forms->main()));
    QVERIFY(shownTicked);
    QVERIFY(toFile);
}

void PrintListingTest::theSaveDialogAsksNothingAndNeedsAnExistingDirectory() {
    dialogs.reset();
    const QString existing = QString::fromStdString(dir->write("out/listing.txt", "old"));
    QString title;
    // These three start with values that fail the checks below unless the driver replaces them.
    bool asksOverwrite = true;
    bool saves = false;
    QString suffix = "unset";
    const ModalDriver choose([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // Any other modal window is rejected, so that save returns and the comparison fails
        // instead of the test hanging.
        if (!dialog)
            return qobject_cast<QDialog*>(modal)->reject();
        title = dialog->windowTitle();
        // Print Listing asks the overwrite question itself, so the dialog must not ask it a second
        // time.
        asksOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        saves = dialog->acceptMode() == QFileDialog::AcceptSave;
        suffix = dialog->defaultSuffix();
        dialog->selectFile(existing);
        // QFileDialog declares accept() protected, hence the call through QDialog; being virtual,
        // it still runs the file dialog's own checks.
        static_cast<QDialog*>(dialog)->accept();
    });
    QCOMPARE(CurrentPrintDialogs().save("Print Listing To File", {}, &forms->main()),
             std::optional<QString>(existing));
    QCOMPARE(title, QStringLiteral("Print Listing To File"));
    QVERIFY(!asksOverwrite);
    QVERIFY(saves);
    QVERIFY(suffix.isEmpty());

    // Answers what follows once the missing directory is refused. Declared out here so that it
    // outlasts the lambda and can be asked afterwards whether it ran.
    std::unique_ptr<ModalDriver> thenCancel;
    const ModalDriver missing([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // Has to be in place before accept() below, which may open another modal window and wait
        // there.
        thenCancel = std::make_unique<ModalDriver>(
            [](QWidget* again) { qobject_cast<QDialog*>(again)->reject(); });
        if (!dialog)
            return qobject_cast<QDialog*>(modal)->reject();
        // Typed by hand: the dialog itself cannot navigate to a missing directory.
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // The field is part of Qt's own file dialog and is looked up by object name, so it may not
        // be found.
        if (edit) {
            edit->clear();
            QTest::keyClicks(edit, QString::fromStdString(dir->file("missing/listing.txt")));
        }
        static_cast<QDialog*>(dialog)->accept();
    });
    const auto typed = CurrentPrintDialogs().save("Print Listing To File", {}, &forms->main());
    // No value means that the dialog was cancelled; the path in the missing directory must not be
    // returned.
    QVERIFY2(!typed, qPrintable(typed.value_or(QString())));
    QVERIFY(thenCancel && thenCancel->ran());
    QVERIFY(messages->shown().isEmpty());
}

void PrintListingTest::theSetUpDialogChoosesThePrinterThatPrintListingUses_data() {
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("ok keeps the choice") << true;
    QTest::newRow("cancel keeps the printer as it was") << false;
}

// The real set-up dialog, answered as a user would: choose printing to a PDF
// file, then OK or Cancel. Print Listing then prints on what was confirmed.
void PrintListingTest::theSetUpDialogChoosesThePrinterThatPrintListingUses() {
    QFETCH(bool, confirmed);
    dialogs.reset();
    // The printer is shared with the command and outlives the fixture, so it first gets a known
    // output file for the cancel row to fall back on.
    QPrinter& printer = ListingPrinter::instance().printer();
    const QString before = QString::fromStdString(dir->file("out/before.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(before);
    const QString chosen = QString::fromStdString(dir->file("out/chosen.pdf"));
    QString title;
    QString okText;
    QStringList printers;
    const ModalDriver answer([&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        if (!dialog)
            return qobject_cast<QDialog*>(modal)->reject();
        // Joins object name and title so that one comparison covers both.
        title = dialog->objectName() + ": " + dialog->windowTitle();
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        okText = buttons ? buttons->button(QDialogButtonBox::Ok)->text() : QString();
        auto* list = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        // Without the combo box the loop does not run, and the empty list is reported below with a
        // message.
        for (int i = 0; list && i < list->count(); ++i)
            printers << list->itemText(i);
        if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
            file->setText(chosen);
        // The new file name has been entered in either case, so the cancel row shows that it is
        // thrown away.
        confirmed ? dialog->accept() : dialog->reject();
    });
    forms->main().PrinterSetup1->trigger();
    QVERIFY(answer.ran());
    QCOMPARE(title, QStringLiteral("PrinterSetupDialog1: Printer Setup"));
    QCOMPARE(okText, QStringLiteral("OK"));
    QVERIFY2(!printers.isEmpty(), "the dialog offers no printer to choose");
    QCOMPARE(printer.outputFileName(), confirmed ? chosen : before);
    QVERIFY(!QFile::exists(chosen) && !QFile::exists(before)); // set-up prints nothing

    // The fake returns to answer the print dialog. Its pdfPath is empty, so the output file stays
    // as the real set-up dialog left it.
    dialogs = std::make_unique<FakePrintDialogs>();
    dialogs->printToFile = false;
    forms->main().PrintListing1->trigger();
    QCOMPARE(dialogs->printerShown, &printer);
    QVERIFY(messages->shown().isEmpty());
    // The listing must land in the confirmed file, or in the earlier one after a cancel.
    QVERIFY(pdfText(confirmed ? chosen : before).contains("a.txt"));
}

QTEST_MAIN(PrintListingTest)
#include "tst_PrintListing.moc"
