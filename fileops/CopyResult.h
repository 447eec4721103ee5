#pragma once

#include "listing/SystemError.h"

#include <string>
#include <utility>

// What a copy gave: success, or the system error that stopped it and the path
// it concerned.
struct CopyResult {
    SystemError error;

    bool ok() const { return !error.failed(); }

    static CopyResult success() { return {}; }
    static CopyResult failure(int errnum, std::string path) { return {{errnum, std::move(path)}}; }
};
