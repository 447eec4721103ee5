/*
 * Checks what the message boxes show and return, by two routes. In the first, a ModalDriver hands
 * the real QMessageBox to a callback, which notes its looks in a SeenBox and then answers it by
 * key, click or close. In the second, a MessageRecorder stands in for the boxes, keeps each text,
 * kind and button set, and returns prepared answers. RunGuarded is tested by the second route,
 * since the exceptions it catches end up as such messages.
 */
#include "ui/support/MessageRecorder.h"
#include "ui/support/ModalDriver.h"

#include "ui/CommandGuard.h"
#include "ui/MessageDialog.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// The real message boxes, driven through their own event loop.
class MessageDialogTest : public QObject {
    Q_OBJECT
private slots:
    void kinds_data();
    void kinds();
    void answers_data();
    void answers();
    void lineBreaks();
    void defaultErrorBox();
    void guardShowsEscapedErrors();
    void responderSeesEveryBox();
};

namespace {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    QPoint centreOffset;
};

// Shows a box, records how it looks, then answers it with answer.
MsgResult ShowAndAnswer(const QString& text, MsgKind kind, MsgButtons buttons,
                        const std::function<void(QMessageBox&)>& answer, SeenBox* seen = nullptr) {
    // Must be set up before MessageDialog is called, because that call returns only once the box
    // has been answered.
    ModalDriver driver([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // On failure this leaves the callback only, not ShowAndAnswer; the failure is still
        // recorded for the test.
        QVERIFY(box);
        if (seen) {
            seen->title = box->windowTitle();
            seen->text = box->text();
            seen->icon = box->icon();
            for (QAbstractButton* button : box->buttons())
                seen->buttons << button->text();
            if (box->defaultButton())
                seen->defaultButton = box->defaultButton()->text();
            // Measured with the window frame and against the usable screen area, which leaves out
            // space such as a taskbar.
            seen->centreOffset =
                box->frameGeometry().center() - box->screen()->availableGeometry().center();
        }
        // Comes last, because the answer closes the box.
        answer(*box);
    });
    const MsgResult result = MessageDialog(text, kind, buttons);
    if (!driver.ran())
        qWarning("no box showed");
    return result;
}

void PressEscape(QMessageBox& box) {
    QTest::keyClick(&box, Qt::Key_Escape);
}
void PressEnter(QMessageBox& box) {
    QTest::keyClick(&box, Qt::Key_Return);
}
void CloseBox(QMessageBox& box) {
    box.close();
}
void ClickCancel(QMessageBox& box) {
    QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("CancelButton")), Qt::LeftButton);
}

} // namespace

// QTest::addColumn and QFETCH need these types known to the meta-type system. The declarations
// must stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(MsgKind)
Q_DECLARE_METATYPE(MsgButtons)
Q_DECLARE_METATYPE(MsgResult)

void MessageDialogTest::kinds_data() {
    QTest::addColumn<MsgKind>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::newRow("information") << MsgKind::Information << "Information"
                                 << int(QMessageBox::Information);
    QTest::newRow("error") << MsgKind::Error << "Error" << int(QMessageBox::Critical);
    QTest::newRow("confirmation") << MsgKind::Confirmation << "Confirm"
                                  << int(QMessageBox::Question);
    // The default error box shares its icon with Error but carries the program's name as its
    // title.
    QTest::newRow("default error box")
        << MsgKind::AppError << "Kolvet" << int(QMessageBox::Critical);
}

void MessageDialogTest::kinds() {
    QFETCH(MsgKind, kind);
    QFETCH(QString, title);
    QFETCH(int, icon);
    SeenBox seen;
    ShowAndAnswer(QStringLiteral("Nothing check marked"), kind, MsgButtons::Ok, PressEnter, &seen);
    QCOMPARE(seen.title, title);
    QCOMPARE(int(seen.icon), icon);
    QCOMPARE(seen.text, QStringLiteral("Nothing check marked"));
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("&OK")});
    QCOMPARE(seen.defaultButton, QStringLiteral("&OK"));
    // Allows one pixel each way, since the centre of an even width or height is rounded to a whole
    // pixel.
    QVERIFY2(qAbs(seen.centreOffset.x()) <= 1 && qAbs(seen.centreOffset.y()) <= 1,
             "the box is centred on the screen");
}

// Escape and closing the window give Cancel when there is a Cancel button, but Ok when OK stands
// alone. A caller that shows only OK therefore never gets Cancel from these ways out.
void MessageDialogTest::answers_data() {
    QTest::addColumn<MsgButtons>("buttons");
    QTest::addColumn<QString>("how");
    QTest::addColumn<MsgResult>("result");
    QTest::newRow("OK alone, Enter") << MsgButtons::Ok << "enter" << MsgResult::Ok;
    QTest::newRow("OK alone, Escape") << MsgButtons::Ok << "escape" << MsgResult::Ok;
    QTest::newRow("OK alone, closed") << MsgButtons::Ok << "close" << MsgResult::Ok;
    QTest::newRow("OK and Cancel, Enter") << MsgButtons::OkCancel << "enter" << MsgResult::Ok;
    QTest::newRow("OK and Cancel, Escape") << MsgButtons::OkCancel << "escape" << MsgResult::Cancel;
    QTest::newRow("OK and Cancel, closed") << MsgButtons::OkCancel << "close" << MsgResult::Cancel;
    QTest::newRow("OK and Cancel, Cancel clicked")
        << MsgButtons::OkCancel << "cancel" << MsgResult::Cancel;
}

void MessageDialogTest::answers() {
    QFETCH(MsgButtons, buttons);
    QFETCH(QString, how);
    QFETCH(MsgResult, result);
    // The rows name the way to answer, and this table turns the name into the function that does
    // it.
    const QHash<QString, std::function<void(QMessageBox&)>> ways = {{"enter", PressEnter},
                                                                    {"escape", PressEscape},
                                                                    {"close", CloseBox},
                                                                    {"cancel", ClickCancel}};
    SeenBox seen;
    QCOMPARE(ShowAndAnswer(QStringLiteral("Delete 1 check marked file(s)?"), MsgKind::Confirmation,
                           buttons, ways.value(how), &seen),
             result);
    if (buttons == MsgButtons::OkCancel)
        QCOMPARE(seen.buttons, (QStringList{QStringLiteral("&OK"), QStringLiteral("&Cancel")}));
    // OK is the default even beside Cancel, so Enter confirms, also for a question about deleting.
    QCOMPARE(seen.defaultButton, QStringLiteral("&OK"));
}

// Callers separate lines with \r, and the real box must show them as \n.
void MessageDialogTest::lineBreaks() {
    SeenBox seen;
    ShowAndAnswer(QStringLiteral("Copy 2 check marked file(s) from\r/a/\r to\r/b/"),
                  MsgKind::Confirmation, MsgButtons::OkCancel, PressEscape, &seen);
    QCOMPARE(seen.text, QStringLiteral("Copy 2 check marked file(s) from\n/a/\n to\n/b/"));
}

// The text is passed without a full stop and must show with one.
void MessageDialogTest::defaultErrorBox() {
    SeenBox seen;
    ModalDriver driver([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        PressEnter(*box);
    });
    ShowDefaultErrorBox("Invalid filename");
    QVERIFY(driver.ran());
    QCOMPARE(seen.title, QStringLiteral("Kolvet"));
    QCOMPARE(seen.text, QStringLiteral("Invalid filename."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
}

// Each exception becomes one default error box with a full stop added, so "Disk full" shows as
// "Disk full."; a thrown int carries no text and shows as "Unknown error." RunGuarded returns
// normally both times, so the third call still runs its function.
void MessageDialogTest::guardShowsEscapedErrors() {
    MessageRecorder boxes;
    bool after = false;
    RunGuarded([] { throw KolvetIOError("Disk full"); });
    RunGuarded([] { throw 42; });
    RunGuarded([&] { after = true; });
    QCOMPARE(boxes.texts(), (QStringList{"Disk full.", "Unknown error."}));
    for (const ShownMessage& shown : boxes.shown()) {
        QCOMPARE(shown.kind, MsgKind::AppError);
        QCOMPARE(shown.buttons, MsgButtons::Ok);
    }
    QVERIFY(after);
}

// Queued answers are used up first: the first box gets Ok, and the second falls back to the Cancel
// given to the constructor. The recorder sees the text as the caller passed it, with \r still in
// place, unlike the real box in lineBreaks.
void MessageDialogTest::responderSeesEveryBox() {
    MessageRecorder boxes(MsgResult::Cancel);
    boxes.queueAnswer(MsgResult::Ok);
    QCOMPARE(MessageDialog(QStringLiteral("one\rtwo"), MsgKind::Confirmation, MsgButtons::OkCancel),
             MsgResult::Ok);
    QCOMPARE(MessageDialog(QStringLiteral("three"), MsgKind::Confirmation, MsgButtons::OkCancel),
             MsgResult::Cancel);
    QCOMPARE(boxes.texts(), (QStringList{QStringLiteral("one\rtwo"), QStringLiteral("three")}));
}

QTEST_MAIN(MessageDialogTest)
#include "tst_MessageDialog.moc"
