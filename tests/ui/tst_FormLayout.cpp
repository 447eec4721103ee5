/*
 * Checks where the forms' controls stand, their texts and their frames from tables. Each `_data()`
 * slot fills rows with a form, a control's object name and the expected values, and Qt Test then
 * runs the slot of the same name once per row. Those slots build a new FormsFixture for each row,
 * so no row sees a form another has changed. FormOf picks the form, and findChild looks up the
 * control by name below it, so renaming a control fails its row until the table follows.
 */
#include "ui/support/FormsFixture.h"

#include "ui/DirectoryTreeList.h"
#include "ui/TAboutBox.h"
#include "ui/TDir.h"
#include "ui/TMainForm.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QTest>

// Where the controls of the three forms stand, what they say and how their
// panels are bevelled, as a user sees them.
class FormLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void controlsStandWhereDesigned_data();
    void controlsStandWhereDesigned();
    void panelsHaveTheirBevels_data();
    void panelsHaveTheirBevels();
    void directoryListEntriesAre16High();
};

namespace {

// Names a form in the tables, because the rows are filled before the fixture that holds the
// widgets exists.
enum class Form { Main, Dir, About };

// The pointer belongs to the fixture and is good only as long as that lives. An enumerator added
// to Form needs a case here, or its rows get nullptr.
QWidget* FormOf(const FormsFixture& forms, Form form) {
    switch (form) {
    case Form::Main:
        return &forms.main();
    case Form::Dir:
        return &forms.dir();
    case Form::About:
        return &forms.about();
    }
    return nullptr;
}

// A button's caption, a tool button's hint, a label's text.
QString ShownText(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    // A button without a caption answers with its tooltip, which is how the icon buttons' "Source
    // Directory" row can match.
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text().isEmpty() ? button->toolTip() : button->text();
    // Other widgets give a null string. QString treats null and "" as equal, so the rows for
    // panels, lists and boxes pass with "".
    return {};
}

} // namespace

void FormLayoutTest::controlsStandWhereDesigned_data() {
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("name");
    // A rectangle of width 0 checks the position alone (labels fit their text).
    QTest::addColumn<QRect>("place");
    // A null text skips the comparison, while "" is still compared. The row helper turns nullptr
    // into null, as for PathLabel, whose text is left open.
    QTest::addColumn<QString>("text");
    const auto row = [](const char* tag, Form form, const char* name, QRect place,
                        const char* text) {
        QTest::newRow(tag) << form << QString::fromLatin1(name) << place << QString::fromUtf8(text);
    };
    row("view panel", Form::Main, "FilesPanel", {208, 4, 313, 25}, "");
    row("all files", Form::Main, "AllFiles", {16, 4, 73, 17}, "A&ll Files");
    row("different files", Form::Main, "DifferentFiles", {96, 4, 113, 17}, "D&ifferent Files");
    row("alike files", Form::Main, "AlikeFiles", {216, 4, 89, 17}, "Ali&ke Files");
    // Geometry counts from the parent widget's corner, so the same numbers in two rows need not
    // mean the same spot on the form.
    row("source directory button", Form::Main, "SpeedSourceBtn", {8, 4, 25, 25},
        "Source Directory");
    row("target directory button", Form::Main, "SpeedTargetBtn", {8, 4, 25, 25},
        "Target Directory");
    row("directory label", Form::Dir, "Label2", {16, 16, 0, 0}, "&Directory:");
    row("path label", Form::Dir, "PathLabel", {16, 40, 193, 16}, nullptr);
    row("directory list", Form::Dir, "DirectoryListBox1", {16, 64, 193, 121}, "");
    row("drives label", Form::Dir, "Label1", {16, 200, 0, 0}, "Dri&ves:");
    row("drives", Form::Dir, "DriveComboBox1", {16, 216, 193, 19}, "");
    row("files label", Form::Dir, "Label4", {232, 16, 0, 0}, "&Files:");
    row("mask box", Form::Dir, "Filespec", {232, 40, 89, 20}, "");
    row("ok", Form::Dir, "BitBtn1", {240, 88, 81, 25}, "OK");
    row("cancel", Form::Dir, "BitBtn2", {240, 128, 81, 25}, "Cancel");
    row("about panel", Form::About, "Panel1", {8, 8, 345, 201}, "");
    row("program icon", Form::About, "ProgramIcon", {260, 24, 33, 33}, "");
    row("product name", Form::About, "ProductName", {148, 24, 0, 0}, "Kolvet");
    row("version", Form::About, "Version", {140, 40, 0, 0}, "Version 1.0");
    row("about ok", Form::About, "OKButton", {142, 218, 77, 27}, "OK");
}

void FormLayoutTest::controlsStandWhereDesigned() {
    QFETCH(Form, form);
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    FormsFixture forms;
    const QWidget* control = FormOf(forms, form)->findChild<QWidget*>(name);
    QVERIFY(control);
    if (place.width() == 0)
        QCOMPARE(control->pos(), place.topLeft());
    else
        QCOMPARE(control->geometry(), place);
    if (!text.isNull())
        QCOMPARE(ShownText(control), text);
}

void FormLayoutTest::panelsHaveTheirBevels_data() {
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("style");
    // Raised outside and lowered inside is Qt's raised box; lowered outside
    // and raised inside its sunken box; a single raised bevel a raised panel.
    const int ridge = QFrame::Box | QFrame::Raised;
    const int groove = QFrame::Box | QFrame::Sunken;
    const int raised = QFrame::Panel | QFrame::Raised;
    QTest::newRow("toolbar") << Form::Main << "SpeedPanel" << ridge;
    QTest::newRow("view panel") << Form::Main << "FilesPanel" << ridge;
    QTest::newRow("source path") << Form::Main << "SourcePanel" << raised;
    QTest::newRow("target path") << Form::Main << "TargetPanel" << raised;
    QTest::newRow("source count") << Form::Main << "SourceFiles" << raised;
    QTest::newRow("target count") << Form::Main << "TargetFiles" << raised;
    QTest::newRow("progress row") << Form::Main << "Panel4" << raised;
    QTest::newRow("about panel") << Form::About << "Panel1" << groove;
}

void FormLayoutTest::panelsHaveTheirBevels() {
    QFETCH(Form, form);
    QFETCH(QString, name);
    QFETCH(int, style);
    FormsFixture forms;
    // The QFrame type is part of the search: a widget of that name that is no frame is not found
    // and fails the next check.
    const auto* panel = FormOf(forms, form)->findChild<QFrame*>(name);
    QVERIFY(panel);
    // frameStyle() returns shape and shadow in one number, so the ridge row needs both Box and
    // Raised to match.
    QCOMPARE(panel->frameStyle(), style);
    QCOMPARE(panel->lineWidth(), 1);
}

void FormLayoutTest::directoryListEntriesAre16High() {
    FormsFixture forms;
    DirectoryTreeList* list = forms.dir().DirectoryListBox1;
    QVERIFY(list->openDirectory(QStringLiteral("/")));
    // With at least two entries, the loop below looks at two different rows, the first and the
    // last.
    QVERIFY(list->count() > 1);
    for (int row : {0, list->count() - 1})
        QCOMPARE(list->sizeHintForRow(row), DirectoryTreeList::ItemHeight);
    // The loop only ties the rows to the constant; this ties the constant to 16 pixels.
    QCOMPARE(DirectoryTreeList::ItemHeight, 16);
}

QTEST_MAIN(FormLayoutTest)
#include "tst_FormLayout.moc"
