/*
 * Draws icons from SVG resources. GlyphPixmap() does the registering and rendering, and the two
 * icon functions gather its drawings at several ratios or sizes.
 */
#include "ui/KolvetResources.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initResourcesOnce() {
    Q_INIT_RESOURCE(kolvet);
}

void InitKolvetResources() {
    // A local static is initialised once, so the comma expression registers the resources on the
    // first call and later calls do nothing.
    static const bool done = (initResourcesOnce(), true);
    (void)done;
}

QPixmap GlyphPixmap(const QString& name, int size, qreal devicePixelRatio) {
    InitKolvetResources();
    const QString path = QStringLiteral(":/icons/%1.svg").arg(name);
    if (!QFile::exists(path))
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    // The bitmap is counted in device pixels: size 16 at ratio 2.0 gives 32 x 32. The ratio is
    // attached only after painting, so the painter works in plain bitmap pixels.
    const int pixels = qRound(size * devicePixelRatio);
    QPixmap pixmap(pixels, pixels);
    // A new pixmap's content is undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon GlyphIcon(const QString& name, int size) {
    // Lists ask for the same few glyphs over and over; draw each once.
    static QHash<QString, QIcon> drawn;
    const QString key = name + QLatin1Char('@') + QString::number(size);
    if (const auto found = drawn.constFind(key); found != drawn.constEnd())
        return *found;
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        const QPixmap pixmap = GlyphPixmap(name, size, ratio);
        // Returning before the insert keeps failures out of the cache, so an unknown name is
        // looked up again next time.
        if (pixmap.isNull())
            return {};
        icon.addPixmap(pixmap);
    }
    drawn.insert(key, icon);
    return icon;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128}) {
        const QPixmap pixmap = GlyphPixmap(QStringLiteral("kolvet"), size);
        if (!pixmap.isNull())
            icon.addPixmap(pixmap);
    }
    return icon;
}
