/*
 * Checks three small controls without the main window. The caption panel is resized to see when it
 * shortens its text, while the path label and the list of offered volumes are tested through
 * static functions that take all their input as arguments. Only the last test asks a real
 * VolumeSelector, so its expectations are built from the machine's own volumes and home directory.
 */
#include "ui/CaptionPanel.h"
#include "ui/ShortPathLabel.h"
#include "ui/VolumeSelector.h"

#include <QFontMetrics>
#include <QTest>

// The small controls of the windows: the caption panels, the shortened path
// label and the list of volumes.
class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    void captionPanelShortensForDisplayOnly_data();
    void captionPanelShortensForDisplayOnly();
    void pathLabelDropsLeadingDirectories_data();
    void pathLabelDropsLeadingDirectories();
    void volumesOffered_data();
    void volumesOffered();
    void volumeOfADirectory();
};

void ControlsTest::captionPanelShortensForDisplayOnly_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("shortened");
    QTest::newRow("fits") << "/tmp/*.*" << false;
    QTest::newRow("too long")
        << "/home/someone/a/very/long/path/with/many/parts/that/cannot/fit/in/the/panel/*.txt"
        << true;
    QTest::newRow("empty") << "" << false;
}

void ControlsTest::captionPanelShortensForDisplayOnly() {
    QFETCH(QString, caption);
    QFETCH(bool, shortened);
    CaptionPanel panel;
    panel.resize(200, 33);
    panel.show();
    panel.setSideMargin(37);
    panel.setCaption(caption);
    // The full caption must survive shortening; only shownCaption() changes, and the tool tip
    // carries the full text just when something was cut.
    QCOMPARE(panel.caption(), caption);
    QCOMPARE(panel.shownCaption() != caption, shortened);
    QCOMPARE(panel.toolTip(), shortened ? caption : QString());
    // A margin of 37 on both sides of a 200 pixel panel leaves 126 pixels for the text.
    QVERIFY(panel.fontMetrics().horizontalAdvance(panel.shownCaption()) <= 200 - 2 * 37);
    if (shortened) {
        // U+2026 is the single ellipsis character. The end of the caption must stay, since it
        // holds the file mask.
        QVERIFY(panel.shownCaption().contains(QChar(0x2026)));
        QVERIFY(panel.shownCaption().endsWith(QStringLiteral("*.txt")));
        // With 1926 pixels available the same caption fits, so widening must bring back the full
        // text and clear the tool tip.
        panel.resize(2000, 33);
        QCOMPARE(panel.shownCaption(), caption);
        QVERIFY(panel.toolTip().isEmpty());
    }
}

void ControlsTest::pathLabelDropsLeadingDirectories_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("fitsCharacters");
    QTest::addColumn<QString>("shown");
    QTest::newRow("fits") << "/usr/share" << 20 << "/usr/share";
    // The path has 14 characters and room for 13; ".../share/doc" takes exactly 13.
    QTest::newRow("one leading directory goes") << "/usr/share/doc" << 13 << ".../share/doc";
    // Keeping "doc" would need 14 characters, so only the last part remains, and ".../kolvet"
    // fills the 10 exactly.
    QTest::newRow("all but the last go") << "/usr/share/doc/kolvet" << 10 << ".../kolvet";
    QTest::newRow("root") << "/" << 5 << "/";
}

void ControlsTest::pathLabelDropsLeadingDirectories() {
    QFETCH(QString, path);
    QFETCH(int, fitsCharacters);
    QFETCH(QString, shown);
    QFont mono(QStringLiteral("Liberation Mono"));
    mono.setPixelSize(12);
    const QFontMetrics metrics(mono);
    // Widths are given in characters of a fixed-pitch font and turned into pixels here; the extra
    // pixel keeps a text of exactly that length from failing on the boundary.
    const int width = metrics.horizontalAdvance(QString(fitsCharacters, QLatin1Char('x'))) + 1;
    QCOMPARE(ShortPathLabel::shortened(path, metrics, width), shown);
}

void ControlsTest::volumesOffered_data() {
    QTest::addColumn<QStringList>("mounts");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QStringList>("offered");
    // Root and home lead whatever the order of the mounts, and home is offered though it is not a
    // mount.
    QTest::newRow("root and home first") << QStringList{"/boot", "/", "/media/stick"} << "/home/ann"
                                         << QStringList{"/", "/home/ann", "/boot", "/media/stick"};
    // A home that is also a mount, or is the root itself as in the next row, must be listed once
    // only.
    QTest::newRow("home a mount of its own")
        << QStringList{"/", "/home/ann"} << "/home/ann" << QStringList{"/", "/home/ann"};
    QTest::newRow("root as home") << QStringList{"/"} << "/" << QStringList{"/"};
}

void ControlsTest::volumesOffered() {
    QFETCH(QStringList, mounts);
    QFETCH(QString, home);
    QFETCH(QStringList, offered);
    QCOMPARE(VolumeSelector::offeredRoots(mounts, home), offered);
}

void ControlsTest::volumeOfADirectory() {
    VolumeSelector selector;
    const QStringList volumes = selector.volumes();
    QCOMPARE(volumes.first(), QStringLiteral("/"));
    selector.showDirectory(QStringLiteral("/"));
    QCOMPARE(selector.currentIndex(), 0);
    // Both "/" and the home directory contain this path; the closer one, home, must be selected.
    selector.showDirectory(QDir::homePath() + QStringLiteral("/projects"));
    QCOMPARE(selector.currentIndex(), volumes.indexOf(QDir::homePath()));
}

QTEST_MAIN(ControlsTest)
#include "tst_Controls.moc"
