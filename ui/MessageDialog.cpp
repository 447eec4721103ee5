/*
 * Puts a message to the user, or to an installed responder that answers instead. MessageDialog()
 * tries the responder first and builds a real box only when none is set. The responder gets the
 * text as given, with its line breaks unconverted.
 */
#include "ui/MessageDialog.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace {

MessageResponder& responder() {
    // Starts out empty, and is returned by reference so that SetMessageResponder() can assign to
    // it.
    static MessageResponder instance;
    return instance;
}

QString titleFor(MsgKind kind) {
    switch (kind) {
    case MsgKind::Information:
        return QStringLiteral("Information");
    case MsgKind::Error:
        return QStringLiteral("Error");
    case MsgKind::Confirmation:
        return QStringLiteral("Confirm");
    case MsgKind::AppError:
        return QStringLiteral("Kolvet");
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return {};
}

QMessageBox::Icon iconFor(MsgKind kind) {
    switch (kind) {
    case MsgKind::Information:
        return QMessageBox::Information;
    case MsgKind::Error:
    case MsgKind::AppError:
        return QMessageBox::Critical;
    case MsgKind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The text keeps its CR line breaks; only the shown copy turns them into
// line feeds, which the box renders as new lines.
QString shownText(const QString& text) {
    QString shown = text;
    // The pair has to go first: replacing single CRs first would turn one CR LF into two line
    // feeds, and so into an extra blank line.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

MsgResult showBox(const QString& text, MsgKind kind, MsgButtons buttons) {
    // No parent: the box centres itself on the screen, not on a window.
    QMessageBox box(iconFor(kind), titleFor(kind), shownText(text), QMessageBox::NoButton);
    box.setObjectName(QStringLiteral("MessageDialog"));
    // Keeps a file name that contains something like "<b>" from being read as markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OKButton"));
    box.setDefaultButton(ok);
    // Holds for a box with OK alone; the branch below moves Escape to Cancel.
    box.setEscapeButton(ok);
    if (buttons == MsgButtons::OkCancel) {
        QPushButton* cancel = box.addButton(QStringLiteral("&Cancel"), QMessageBox::RejectRole);
        cancel->setObjectName(QStringLiteral("CancelButton"));
        box.setEscapeButton(cancel);
    }
    box.exec();
    // The clicked button is compared because exec() gives no standard button value for buttons
    // added by hand.
    return box.clickedButton() == ok ? MsgResult::Ok : MsgResult::Cancel;
}

} // namespace

MsgResult MessageDialog(const QString& text, MsgKind kind, MsgButtons buttons) {
    // An empty std::function tests false.
    if (responder())
        return responder()(ShownMessage{text, kind, buttons});
    return showBox(text, kind, buttons);
}

void SetMessageResponder(MessageResponder newResponder) {
    responder() = std::move(newResponder);
}
