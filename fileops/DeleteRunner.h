#pragma once

#include "fileops/DeletePlan.h"
#include "fileops/FileIo.h"
#include "fileops/RunHooks.h"

// Carries out a DeletePlan: every marked file is tried. A read-only file is
// kept, and it or a file that cannot be removed gets the notice "Could not
// delete " + its path; the run goes on. advance runs after every file.
class DeleteRunner {
public:
    explicit DeleteRunner(FileIo& io = FileIo::system());

    void run(const DeletePlan& plan, const RunHooks& hooks);

private:
    FileIo& io_;
};
