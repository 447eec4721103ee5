#pragma once

#include <QString>

#include <functional>

// Every message box of the program passes this one seam, so tests can read
// and answer them.
enum class MsgKind {
    Information,  // title "Information", information icon
    Error,        // title "Error", stop icon
    Confirmation, // title "Confirm", question-mark icon
    AppError,     // the default error box: title "Kolvet", stop icon
};
enum class MsgButtons { Ok, OkCancel };
enum class MsgResult { Ok, Cancel };

struct ShownMessage {
    QString text; // as given: a line break is a single CR (code 13)
    MsgKind kind;
    MsgButtons buttons;
};

// Shows a modal box centred on the screen and returns the button pressed. OK
// is the default; with OK alone Escape answers OK, with OK and Cancel Escape
// or closing the box answers Cancel. A CR in the text shows as a line break.
MsgResult MessageDialog(const QString& text, MsgKind kind, MsgButtons buttons);

// Answers every box in place of the user while set; an empty responder
// restores the real boxes.
using MessageResponder = std::function<MsgResult(const ShownMessage&)>;
void SetMessageResponder(MessageResponder responder);
