#pragma once

#include <stdexcept>
#include <string>

// Raised for a read-only file that cannot be renamed into place; it ends the
// running command and reaches the default error box.
class EFCantMove : public std::runtime_error {
public:
    explicit EFCantMove(const std::string& source)
        : std::runtime_error("Cannot move file " + source) {}
};
