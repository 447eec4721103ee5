/*
 * Stands in for the user at message boxes: the responder captures this object, stores each message
 * and picks its answer, until the destructor sets an empty responder.
 */
#include "ui/support/MessageRecorder.h"

#include <QStringList>

MessageRecorder::MessageRecorder(MsgResult defaultAnswer) : default_(defaultAnswer) {
    SetMessageResponder([this](const ShownMessage& message) { return answer(message); });
}

MessageRecorder::~MessageRecorder() {
    SetMessageResponder({});
}

MsgResult MessageRecorder::answer(const ShownMessage& message) {
    shown_.append(message);
    // Each queued answer serves one box.
    return answers_.isEmpty() ? default_ : answers_.takeFirst();
}

QStringList MessageRecorder::texts() const {
    QStringList result;
    for (const ShownMessage& message : shown_)
        result << message.text;
    return result;
}
