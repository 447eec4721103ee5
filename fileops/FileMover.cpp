/*
 * Tries the cheapest step first and stops at the first one that settles the outcome.
 */
#include "fileops/FileMover.h"

#include "fileops/FilePrimitives.h"
#include "listing/FileAttributes.h"
#include "listing/FileServices.h"

#include <cerrno>

FileMover::FileMover(FileIo& io) : io_(io), copier_(io) {}

MoveResult FileMover::move(const std::string& source, const std::string& dest) {
    if (RenameEntry(source, dest))
        return {MoveOutcome::Moved, {}};
    // Any failed rename gets here, also one refused because dest exists, which the copy may then
    // replace.
    if (HasAttr(source, Attr::ReadOnly))
        return {MoveOutcome::CantMove, {}};
    const CopyResult copied = copier_.copy(source, dest, Durability::Synced);
    if (!copied.ok())
        return {MoveOutcome::CopyFailed, copied.error};
    if (!io_.removeFile(source))
        return {MoveOutcome::SourceKept, {errno, source}};
    return {MoveOutcome::Moved, {}};
}
