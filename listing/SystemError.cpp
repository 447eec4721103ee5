#include "listing/SystemError.h"

#include <cstring>

std::string SystemError::reason() const {
    char buffer[256];
    // GNU strerror_r may return a static string instead of filling the buffer.
    return ::strerror_r(errnum, buffer, sizeof buffer);
}

std::string SystemError::errorCodeText() const {
    return "Error Code = " + std::to_string(code()) + " (" + reason() + ")";
}
