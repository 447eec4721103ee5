#pragma once

#include <QWidget>

#include <functional>

// Acts on the next modal window once it is showing: the action runs inside
// that window's own event loop (so a command that opens a modal dialog can be
// driven to its end). If no modal window shows within a few seconds, the
// action is not run and failed() turns true.
class ModalDriver {
public:
    using Action = std::function<void(QWidget* modal)>;
    explicit ModalDriver(Action action);
    ~ModalDriver();
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    bool ran() const;
    bool failed() const;

private:
    struct State;
    State* state_;
};
