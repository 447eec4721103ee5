#pragma once

#include "listing/SystemError.h"

enum class MoveOutcome {
    Moved,      // the file is at the destination and no longer at the source
    CantMove,   // not renamed and the source is read-only: nothing touched
    CopyFailed, // the copy failed: the source and any old destination as they were
    SourceKept, // the copy is complete and in place, but the source could not be removed
};

// What a move gave; error tells why a copy failed or the source was kept.
struct MoveResult {
    MoveOutcome outcome = MoveOutcome::Moved;
    SystemError error;

    bool ok() const { return outcome == MoveOutcome::Moved; }
};
