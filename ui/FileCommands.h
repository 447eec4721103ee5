#pragma once

#include "fileops/RunHooks.h"

#include <QElapsedTimer>
#include <QString>

#include <string>

class TMainForm;

// The Copy, Move and Delete commands of the main window. They read the two
// side captions and the marks, ask for confirmation, let the file operations
// do the work file by file with the gauge, and read both sides again. The
// window keeps painting meanwhile but takes no input.
class FileCommands {
public:
    explicit FileCommands(TMainForm& form);

    // Copies (word exactly "Copy") or moves (any other word) the marked files
    // into the target directory. Throws EFCantMove when a read-only source
    // cannot be moved: the gauge then stays as it is and nothing is read again.
    void copyMove(const QString& word);

    // Deletes the marked files from the source directory; every one is tried.
    void deleteMarked();

private:
    RunHooks hooks();
    bool confirmed(const std::string& text) const;
    void startGauge(int count);
    void advanceGauge();
    void stopGauge();
    void keepPainting();
    void readBothSidesAgain();

    TMainForm& form_;
    QElapsedTimer sincePaint_;
};
