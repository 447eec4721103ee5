#pragma once

#include "fileops/FileCopier.h"
#include "fileops/MoveResult.h"

#include <string>

// Moves one file: a rename where one is possible (never replacing a file),
// else, for a source that is not read-only, a copy that is flushed to the disk
// with its directory and only then the removal of the source. Whatever fails,
// the file survives at the source or the destination, and an old destination
// is replaced only by a complete copy.
class FileMover {
public:
    explicit FileMover(FileIo& io = FileIo::system());

    MoveResult move(const std::string& source, const std::string& dest);

    // Passed on to the copy of a large file.
    void setPulse(std::function<void()> pulse) { copier_.setPulse(std::move(pulse)); }

private:
    FileIo& io_;
    FileCopier copier_;
};
