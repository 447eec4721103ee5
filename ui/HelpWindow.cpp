#include "ui/HelpWindow.h"

#include "ui/KolvetResources.h"

#include <QFile>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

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
}

void HelpWindow::showContents() {
    browser_->verticalScrollBar()->setValue(0);
    browser_->moveCursor(QTextCursor::Start);
    show();
    raise();
    activateWindow();
}
