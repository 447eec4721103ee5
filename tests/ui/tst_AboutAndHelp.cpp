/*
 * Drives the about box and help window through the real main window, and checks the drawn glyphs
 * directly. The about box is modal, so a ModalDriver set up beforehand reads and closes it while
 * the triggering action is still running. The help tests work on the browser's scroll position and
 * document. Tests with windows create their own FormsFixture, so no state passes from one to the
 * next.
 */
#include "ui/support/FormsFixture.h"
#include "ui/support/ModalDriver.h"

#include "ui/HelpWindow.h"
#include "ui/KolvetResources.h"
#include "ui/TAboutBox.h"
#include "ui/TMainForm.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

// The about box, the help window and the glyphs built into the program.
class AboutAndHelpTest : public QObject {
    Q_OBJECT
private slots:
    void aboutBoxShowsAndCloses();
    void helpOpensAtContents_data();
    void helpOpensAtContents();
    void contentsLinksLeadToTheirSections();
    void glyphsAreBuiltIn_data();
    void glyphsAreBuiltIn();
};

void AboutAndHelpTest::aboutBoxShowsAndCloses() {
    FormsFixture forms;
    QSize clientSize;
    QString product;
    QString version;
    QWidget* focused = nullptr;
    bool okIsDefault = false;
    // Values are copied out while the box is open, because focus moves once it closes; they are
    // compared after trigger() returns. Return is sent to the box itself, so it closes through its
    // default button.
    ModalDriver driver([&](QWidget* modal) {
        auto* box = qobject_cast<TAboutBox*>(modal);
        QVERIFY(box);
        clientSize = box->size();
        product = box->ProductName->text();
        version = box->Version->text();
        focused = QApplication::focusWidget();
        okIsDefault = box->OKButton->isDefault();
        QTest::keyClick(box, Qt::Key_Return);
    });
    forms.main().About1->trigger();
    // Without this check, a box that never appeared would show up only as odd default values in
    // the comparisons below.
    QVERIFY(driver.ran());
    QCOMPARE(clientSize, QSize(361, 255));
    QCOMPARE(product, QStringLiteral("Kolvet"));
    QCOMPARE(version, QStringLiteral("Version 1.0"));
    QCOMPARE(focused, static_cast<QWidget*>(forms.about().OKButton));
    QVERIFY(okIsDefault);
    QVERIFY(!forms.about().isVisible());
    QVERIFY(!forms.about().ProgramIcon->pixmap().isNull());
    QVERIFY(forms.main().isVisible());
}

void AboutAndHelpTest::helpOpensAtContents_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("F1") << true;
    QTest::newRow("Help > Contents") << false;
}

void AboutAndHelpTest::helpOpensAtContents() {
    QFETCH(bool, byKey);
    FormsFixture forms;
    TMainForm& form = forms.main();
    HelpWindow* help = form.helpWindow();
    help->resize(300, 200);
    // Moves away from the top first, so that the zero expected below shows that opening the help
    // scrolls back to the contents.
    help->browser()->verticalScrollBar()->setValue(help->browser()->verticalScrollBar()->maximum());
    if (byKey)
        QTest::keyClick(&form, Qt::Key_F1);
    else
        form.Contents1->trigger();
    QVERIFY(help->isVisible());
    QCOMPARE(help->browser()->verticalScrollBar()->value(), 0);
    const QString text = help->browser()->toPlainText();
    QVERIFY(text.startsWith(QStringLiteral("Kolvet")));
    for (const char* section : {"Contents", "Marking files", "The command line", "Safety rules"})
        QVERIFY2(text.contains(QLatin1String(section)), section);
    help->close();
    QVERIFY(form.isVisible());
}

void AboutAndHelpTest::contentsLinksLeadToTheirSections() {
    FormsFixture forms;
    HelpWindow* help = forms.main().helpWindow();
    help->resize(400, 300);
    help->showContents();
    QTextDocument* document = help->browser()->document();
    QStringList links;
    QStringList names;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Drops the leading "#", so a link to "#marking" is kept as "marking", the form in
            // which anchor names are stored.
            if (format.anchorHref().startsWith(QLatin1Char('#')))
                links << format.anchorHref().mid(1);
            names << format.anchorNames();
        }
    }
    // Also keeps the loop below from passing without a single link to check.
    QCOMPARE(links.size(), 11);
    QScrollBar* bar = help->browser()->verticalScrollBar();
    for (const QString& link : links) {
        QVERIFY2(names.contains(link), qPrintable(link));
        // Back to the top before each link, so a positive value afterwards comes from this link
        // and not from the previous one. Every section linked to must therefore start below the
        // top of the small window.
        bar->setValue(0);
        help->browser()->setSource(QUrl(QLatin1Char('#') + link));
        QVERIFY2(bar->value() > 0, qPrintable(link));
    }
}

void AboutAndHelpTest::glyphsAreBuiltIn_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"copy", "move", "delete", "swap", "markall", "unmarkall", "dirtree",
                             "ok", "cancel", "folder", "folderopen", "kolvet"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void AboutAndHelpTest::glyphsAreBuiltIn() {
    QFETCH(QString, name);
    const QImage image = GlyphPixmap(name, 20).toImage();
    QCOMPARE(image.size(), QSize(20, 20));
    // A pixmap of the right size could still be fully transparent, so one pixel with some alpha is
    // required; both loops stop at the first.
    bool painted = false;
    for (int y = 0; y < image.height() && !painted; ++y)
        for (int x = 0; x < image.width() && !painted; ++x)
            painted = qAlpha(image.pixel(x, y)) != 0;
    QVERIFY(painted);
    QVERIFY(GlyphPixmap(QStringLiteral("no such glyph"), 20).isNull());
}

QTEST_MAIN(AboutAndHelpTest)
#include "tst_AboutAndHelp.moc"
