/*
 * Polls with a timer for a visible modal window, because the code that opens one blocks its caller
 * until it closes. The timer callback shares State with the driver.
 */
#include "ui/support/ModalDriver.h"

#include <QApplication>
#include <QTimer>

struct ModalDriver::State {
    Action action;
    QTimer timer;
    int ticks = 0;
    bool ran = false;
    bool failed = false;
};

ModalDriver::ModalDriver(Action action) : state_(new State) {
    state_->action = std::move(action);
    state_->timer.setInterval(10);
    QObject::connect(&state_->timer, &QTimer::timeout, [state = state_] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            // Stopped before the action, whose own event processing could otherwise tick again and
            // run it twice.
            state->timer.stop();
            state->ran = true;
            state->action(modal);
            return;
        }
        // Gives up on tick 501, about five seconds at 10 ms each.
        if (++state->ticks > 500) {
            state->timer.stop();
            state->failed = true;
        }
    });
    state_->timer.start();
}

ModalDriver::~ModalDriver() {
    delete state_;
}

bool ModalDriver::ran() const {
    return state_->ran;
}
bool ModalDriver::failed() const {
    return state_->failed;
}
