#pragma once

#include <QString>

#include <optional>

class QPrinter;
class QWidget;

// The print, save and printer set-up dialogs of Print Listing and Printer
// Setup. Every use passes this one seam, so tests can answer the dialogs.
class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;

    // The print dialog on printer, offering "Print to file"; printToFile sets
    // the check box and takes its state when the user confirms. The printer
    // chosen is left in printer. False when the user cancels.
    virtual bool print(QPrinter& printer, bool& printToFile, QWidget* parent) = 0;
    // The save dialog titled title, opened on lastPath. The chosen full path,
    // or nothing when the user cancels. It never asks about overwriting.
    virtual std::optional<QString> save(const QString& title, const QString& lastPath,
                                        QWidget* parent) = 0;
    // The printer set-up dialog on printer, offering the printers and their
    // settings: on OK the choice stays in printer, on Cancel printer is as it
    // was. Prints nothing.
    virtual void setUp(QPrinter& printer, QWidget* parent) = 0;
};

// The dialogs in use: the real ones unless a replacement is set.
PrintDialogs& CurrentPrintDialogs();
// Uses replacement (not owned) in place of the real dialogs; nullptr restores them.
void SetPrintDialogs(PrintDialogs* replacement);
