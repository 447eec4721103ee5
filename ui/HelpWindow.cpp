/*
 * Loads a Markdown manual from the program's resources into a text browser once, at construction,
 * and gives its headings anchors so that links within it find them. Showing the window later only
 * returns to the top and brings it forward; the text is not read again.
 */
#include "ui/HelpWindow.h"

#include "ui/KolvetResources.h"

#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// The anchor a heading is linked by: lower case, spaces as "-", punctuation
// dropped ("Copying, moving and deleting" gives "copying-moving-and-deleting").
QString AnchorFor(const QString& heading) {
    QString anchor = heading.toLower();
    // Lower-casing has to come first, since this pattern would drop capitals. Spaces survive for
    // the next step, each becoming its own hyphen: "Files & folders" gives "files--folders".
    // Headings with the same text get the same anchor.
    anchor.remove(QRegularExpression(QStringLiteral("[^a-z0-9 -]")));
    anchor.replace(QLatin1Char(' '), QLatin1Char('-'));
    return anchor;
}

// Markdown gives headings no names of their own, so the manual's contents
// links would lead nowhere without these.
void NameHeadings(QTextDocument* document) {
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Level 0 is a block that is not a heading.
        if (block.blockFormat().headingLevel() == 0)
            continue;
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat named;
        named.setAnchor(true);
        named.setAnchorNames({AnchorFor(block.text())});
        // Merging adds the anchor and keeps the heading's own size and weight.
        cursor.mergeCharFormat(named);
    }
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Kolvet Help"));
    setWindowIcon(ProgramIcon());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(true);
    layout->addWidget(browser_);
    resize(640, 560);
    loadManual();
}

void HelpWindow::loadManual() {
    InitKolvetResources();
    QFile manual(QStringLiteral(":/docs/manual.md"));
    if (!manual.open(QIODevice::ReadOnly)) {
        browser_->setPlainText(QStringLiteral("The manual is missing from this build."));
        return;
    }
    browser_->setMarkdown(QString::fromUtf8(manual.readAll()));
    // This has to follow setMarkdown(), which replaces the document's content and any anchors with
    // it.
    NameHeadings(browser_->document());
}

void HelpWindow::showContents() {
    browser_->verticalScrollBar()->setValue(0);
    browser_->moveCursor(QTextCursor::Start);
    show();
    // show() alone does not bring forward a window that is already open behind others.
    raise();
    activateWindow();
}
