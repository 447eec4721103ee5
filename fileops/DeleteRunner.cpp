/*
 * Tries each planned file once and carries on after a failure, which is reported by a notice and
 * not returned to the caller.
 */
#include "fileops/DeleteRunner.h"

#include "fileops/CommandTexts.h"
#include "fileops/FilePrimitives.h"
#include "listing/FileAttributes.h"

DeleteRunner::DeleteRunner(FileIo& io) : io_(io) {}

void DeleteRunner::run(const DeletePlan& plan, const RunHooks& hooks) {
    for (const FileWorkItem& item : plan.items) {
        // The && keeps removeFile from being called on a read-only file.
        const bool deleted = !HasAttr(item.source, Attr::ReadOnly) && io_.removeFile(item.source);
        if (!deleted)
            hooks.informUser(CommandTexts::CouldNotDelete(item.source));
        hooks.advanceOne();
    }
}
