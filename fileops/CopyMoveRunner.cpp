/*
 * Works through a plan's items in order, sending each to the copier or the mover and reducing the
 * detailed result to a RunEnd. Notices, errors, progress and the pulse all go out through the
 * hooks, so nothing here depends on a window. Files finished before a stop stay done; there is no
 * rollback.
 */
#include "fileops/CopyMoveRunner.h"

#include "fileops/CommandTexts.h"
#include "fileops/FileCopier.h"
#include "fileops/FileMover.h"
#include "fileops/FilePrimitives.h"
#include "listing/FileAttributes.h"

CopyMoveRunner::CopyMoveRunner(FileIo& io) : io_(io) {}

CopyMoveRunResult CopyMoveRunner::run(const CopyMovePlan& plan, const std::string& word,
                                      const RunHooks& hooks) {
    for (const FileWorkItem& item : plan.items) {
        // Tested just before each file's turn, so the attributes are those of that moment and not
        // of planning time.
        if (isReadOnlyPair(item, word)) {
            hooks.informUser(CommandTexts::ReadOnlyNotice(item.source, item.target));
            hooks.advanceOne();
            continue;
        }
        const RunEnd end = word == "Copy" ? copyOne(item, hooks) : moveOne(item, hooks);
        // No hook reports this case; the path goes back in the result for the caller to report.
        if (end == RunEnd::CantMove)
            return {end, item.source};
        if (end == RunEnd::Stopped)
            return {end, {}};
        hooks.advanceOne();
    }
    return {};
}

bool CopyMoveRunner::isReadOnlyPair(const FileWorkItem& item, const std::string& word) const {
    // A read-only target blocks both operations, a read-only source only "Move", since a copy
    // leaves the source alone.
    if (HasAttr(item.target, Attr::ReadOnly))
        return true;
    return word == "Move" && HasAttr(item.source, Attr::ReadOnly);
}

RunEnd CopyMoveRunner::copyOne(const FileWorkItem& item, const RunHooks& hooks) {
    FileCopier copier(io_);
    copier.setPulse(hooks.pulse);
    // The source stays in place after a copy, so no flush to the disk is asked for.
    const CopyResult result = copier.copy(item.source, item.target, Durability::Plain);
    if (result.ok())
        return RunEnd::Completed;
    hooks.showErrorToUser(CommandTexts::CopyFailure(item.source, item.target, result.error));
    return RunEnd::Stopped;
}

RunEnd CopyMoveRunner::moveOne(const FileWorkItem& item, const RunHooks& hooks) {
    FileMover mover(io_);
    mover.setPulse(hooks.pulse);
    const MoveResult result = mover.move(item.source, item.target);
    switch (result.outcome) {
    case MoveOutcome::Moved:
        return RunEnd::Completed;
    case MoveOutcome::CantMove:
        return RunEnd::CantMove;
    case MoveOutcome::CopyFailed:
        hooks.showErrorToUser(CommandTexts::CopyFailure(item.source, item.target, result.error));
        return RunEnd::Stopped;
    // This is reported through informUser, not as a system error, but it still ends the run.
    case MoveOutcome::SourceKept:
        hooks.informUser(CommandTexts::CouldNotDelete(item.source));
        return RunEnd::Stopped;
    }
    return RunEnd::Stopped;
}
