#pragma once

#include "fileops/CopyResult.h"
#include "fileops/FileIo.h"

#include <functional>
#include <string>
#include <vector>

// Whether a finished copy is flushed to the disk, with its directory, before
// it counts as done (a synced copy is written out as it goes, so the flush at
// the end stays short). A move needs that before it removes the source.
enum class Durability { Plain, Synced };

// Copies one regular file (or what a symbolic link names) to a path, safely:
// the data goes into a temporary file in the destination's directory (one
// without a name where the file system allows it, else a hidden one), which
// takes the source's modification time and permission bits and takes the
// destination's place only when all of it was written. On any failure the
// temporary file is gone and the destination is as it was. Holes of a sparse
// source stay holes.
//
// Refused: a source that is not a regular file, a destination that is the
// source itself (same device and inode), a destination that is a directory or
// a read-only file. A destination that is a symbolic link is replaced by the
// copy; the file it pointed to is left alone.
class FileCopier {
public:
    explicit FileCopier(FileIo& io = FileIo::system());

    CopyResult copy(const std::string& source, const std::string& dest,
                    Durability durability = Durability::Plain);

    // Called after each chunk of a large file, so a caller can keep a window
    // painted during a long copy.
    void setPulse(std::function<void()> pulse) { pulse_ = std::move(pulse); }

private:
    class Job;

    FileIo& io_;
    std::function<void()> pulse_;
    std::vector<char> buffer_;
};
