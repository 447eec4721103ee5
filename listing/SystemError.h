#pragma once

#include <string>

// A failed system call as a value: the errno and the path it concerned.
struct SystemError {
    int errnum = 0;
    std::string path;

    bool failed() const { return errnum != 0; }
    // The negated system error number, as the program reports error codes.
    int code() const { return -errnum; }
    // The system's reason, e.g. "Permission denied".
    std::string reason() const;
    // "Error Code = -13 (Permission denied)".
    std::string errorCodeText() const;
};
