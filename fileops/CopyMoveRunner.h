#pragma once

#include "fileops/CopyMovePlan.h"
#include "fileops/FileIo.h"
#include "fileops/RunHooks.h"

#include <string>

// How a run of copies or moves ended.
enum class RunEnd {
    Completed, // every marked file was done or skipped
    Stopped,   // a file failed, was reported, and the rest were not touched
    CantMove,  // a read-only source could not be renamed: the command ends here
};

struct CopyMoveRunResult {
    RunEnd end = RunEnd::Completed;
    std::string cantMoveSource; // the source, for RunEnd::CantMove
};

// Carries out a ready CopyMovePlan file by file. The operation word chooses
// the routine: exactly "Copy" copies, any other word moves; the source's
// read-only test runs only for exactly "Move". A read-only target (or, for
// "Move", source) is skipped with a notice; the first failure is reported and
// stops the run. advance runs after every file done or skipped.
class CopyMoveRunner {
public:
    explicit CopyMoveRunner(FileIo& io = FileIo::system());

    CopyMoveRunResult run(const CopyMovePlan& plan, const std::string& word, const RunHooks& hooks);

private:
    bool isReadOnlyPair(const FileWorkItem& item, const std::string& word) const;
    RunEnd copyOne(const FileWorkItem& item, const RunHooks& hooks);
    RunEnd moveOne(const FileWorkItem& item, const RunHooks& hooks);

    FileIo& io_;
};
