#pragma once

#include <functional>
#include <string>

// How a running file command reaches its user. Every hook may be empty.
struct RunHooks {
    std::function<void(const std::string&)> inform;    // an Information box with OK
    std::function<void(const std::string&)> showError; // an Error box with OK
    std::function<void()> advance;                     // one more marked file done
    std::function<void()> pulse;                       // a chunk of a large file done

    void informUser(const std::string& text) const {
        if (inform)
            inform(text);
    }
    void showErrorToUser(const std::string& text) const {
        if (showError)
            showError(text);
    }
    void advanceOne() const {
        if (advance)
            advance();
    }
};
