/*
 * Sends a listing to a printer or to a text file, as the check box in the print dialog says.
 * printListing() asks first, then hands over to printTo() or writeListingFile(); failures in
 * either leave as KolvetIOError, while a cancelled dialog simply returns. One instance, made on
 * first use, carries the printer and the user's last choices from call to call until the
 * application object is destroyed.
 */
#include "ui/ListingPrinter.h"

#include "report/ListingFile.h"
#include "ui/CommandGuard.h"
#include "ui/ComparisonView.h"
#include "ui/MessageDialog.h"
#include "ui/NameBytes.h"
#include "ui/PrintDialogs.h"
#include "ui/PrintTextDevice.h"

#include <QCoreApplication>
#include <QPrinter>

#include <sys/stat.h>

#include <cerrno>

namespace {

ListingPrinter* theInstance = nullptr;

// Anything at all at path: a file, hidden or not, a directory, a dangling link.
bool anythingAt(const QString& path) {
    // lstat() looks at the link itself, where stat() would follow it and miss a dangling one.
    struct stat info {};
    return ::lstat(NameBytes(path).c_str(), &info) == 0;
}

QString jobFailure(int errnum) {
    if (errnum == 0)
        return QStringLiteral("Printer selected is not valid");
    return QString::fromStdString(SystemError{errnum, {}}.reason());
}

// Bold is set again before each TAB because tab stops are measured in the current font: a bold
// italic source with another character width could otherwise shift the target column.
void writeRow(PrintTextDevice& device, const ListingRow& row, const QFont& bold,
              const QFont& boldItalic) {
    device.setFont(bold);
    device.write(u"\t");
    device.setFont(row.older == OlderPart::Source ? boldItalic : bold);
    device.write(QString::fromStdString(row.source));
    device.setFont(bold);
    device.write(u"\t");
    device.setFont(row.older == OlderPart::Target ? boldItalic : bold);
    device.write(QString::fromStdString(row.target));
    device.endLine();
}

} // namespace

ListingPrinter::ListingPrinter() : printer_(new QPrinter(QPrinter::HighResolution)) {}

ListingPrinter& ListingPrinter::instance() {
    if (!theInstance) {
        theInstance = new ListingPrinter;
        // The printer must go while the application still exists.
        qAddPostRoutine([] {
            // ListingPrinter does not delete its printer itself, so the printer goes first, while
            // the pointer can still be read.
            delete theInstance->printer_;
            delete theInstance;
            theInstance = nullptr;
        });
    }
    return *theInstance;
}

void ListingPrinter::printListing(const ListingLayout& layout, QWidget* parent) {
    PrintDialogs& dialogs = CurrentPrintDialogs();
    // printToFile_ is passed by reference and comes back holding the confirmed state of the check
    // box.
    if (!dialogs.print(*printer_, printToFile_, parent))
        return;
    if (printToFile_)
        return writeListingFile(layout, parent);
    printTo(*printer_, layout);
}

void ListingPrinter::writeListingFile(const ListingLayout& layout, QWidget* parent) {
    const std::optional<QString> path =
        CurrentPrintDialogs().save(QStringLiteral("Print Listing To File"), lastFileName_, parent);
    if (!path)
        return;
    // Stored before the overwrite question, so a refused name is still the one suggested next
    // time.
    lastFileName_ = *path;
    if (anythingAt(*path) &&
        MessageDialog(QStringLiteral("Overwrite ") + *path + QLatin1Char('?'),
                      MsgKind::Confirmation, MsgButtons::OkCancel) != MsgResult::Ok)
        return;
    const SystemError error = WriteListingFile(NameBytes(*path), layout);
    if (error.failed())
        throw KolvetIOError(error.reason());
}

void ListingPrinter::setUpPrinter(QWidget* parent) {
    CurrentPrintDialogs().setUp(*printer_, parent);
}

QFont ListingPrinter::printFont() {
    QFont font = ComparisonView::gridFont();
    font.setPointSize(9);
    return font;
}

void ListingPrinter::printTo(QPagedPaintDevice& device, const ListingLayout& layout) {
    PrintTextDevice text(device);
    // Cleared so that a value left by some earlier call is not reported as the reason; if it is
    // still 0 after a failed open(), jobFailure() gives its fixed text.
    errno = 0;
    if (!text.open())
        throw KolvetIOError(jobFailure(errno).toStdString());
    const QFont bold = printFont();
    QFont boldItalic = bold;
    boldItalic.setItalic(true);
    const ListingHeader header = layout.header();
    // The header goes through writeRow() too, so it uses the same tab stops as the rows; the
    // endLine() after it leaves one blank line.
    writeRow(text, {header.source, header.target}, bold, boldItalic);
    text.endLine();
    for (int i = 0; i < layout.rowCount(); ++i)
        writeRow(text, layout.row(i), bold, boldItalic);
    if (!text.close())
        throw KolvetIOError(jobFailure(0).toStdString());
}
