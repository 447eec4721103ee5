#pragma once

#include "report/ListingLayout.h"

#include <QFont>
#include <QString>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

// Print Listing and Printer Setup. The printer, the state of "Print to file"
// and the last listing file name are kept from one use to the next, for the
// whole run, as the platform keeps its current printer.
class ListingPrinter {
public:
    // The one instance of the run (made on first use, after the application).
    static ListingPrinter& instance();

    // The whole command: the print dialog, then either the save dialog, the
    // overwrite question and the listing file, or the printout on the chosen
    // printer. Cancel at any question ends it with nothing written. A file
    // that cannot be written or a job that cannot start throws KolvetIOError
    // with the system's reason; an existing file is then left as it was.
    void printListing(const ListingLayout& layout, QWidget* parent);
    // The printer set-up dialog on the current printer: the printer and the
    // settings confirmed there are what Print Listing prints on. Prints nothing.
    void setUpPrinter(QWidget* parent);

    QPrinter& printer() { return *printer_; }

    // The printout of layout on device: the grid's font at 9 points, a TAB
    // before every non-empty line, the part of the strictly older file of a
    // pair in bold italic and every other part in bold. Throws KolvetIOError
    // when the job cannot start or fails.
    static void printTo(QPagedPaintDevice& device, const ListingLayout& layout);
    // The font of the printout: a copy of the grid's font at 9 points.
    static QFont printFont();

private:
    ListingPrinter();
    void writeListingFile(const ListingLayout& layout, QWidget* parent);

    QPrinter* printer_;
    bool printToFile_ = false;
    QString lastFileName_;
};
