#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

// An input/output failure that ends the running command; the guard shows its
// message in the default error box.
class KolvetIOError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Shows what an escaped exception says, followed by ".", in the default error
// box ("Kolvet", stop icon, OK); the program then goes on.
void ShowDefaultErrorBox(const std::string& message);

// Runs one command handler so that no exception crosses Qt's event loop.
template <class Handler> void RunGuarded(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& e) {
        ShowDefaultErrorBox(e.what());
    } catch (...) {
        ShowDefaultErrorBox("Unknown error");
    }
}
