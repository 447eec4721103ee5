#pragma once

#include "ui/MessageDialog.h"

#include <QList>

// Records every message box while it lives and answers each in place of the
// user: with the queued answers first, then with the default answer.
class MessageRecorder {
public:
    explicit MessageRecorder(MsgResult defaultAnswer = MsgResult::Ok);
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void queueAnswer(MsgResult answer) { answers_.append(answer); }

    const QList<ShownMessage>& shown() const { return shown_; }
    // The texts shown, in order.
    QStringList texts() const;
    void clear() { shown_.clear(); }

private:
    MsgResult answer(const ShownMessage& message);

    QList<ShownMessage> shown_;
    QList<MsgResult> answers_;
    MsgResult default_;
};
