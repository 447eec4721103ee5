#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// Registers the program's built-in resources (glyphs, icon, manual). The
// library is static, so the resource object needs this call to be linked in.
// Safe to call more than once.
void InitKolvetResources();

// A glyph of the program drawn from its SVG resource (e.g. "copy") at size x
// size pixels, sharp on high-density screens too. An unknown name gives an
// empty icon.
QIcon GlyphIcon(const QString& name, int size);
// One drawing of that glyph: size x size device-independent pixels at the
// given pixel ratio; a null pixmap for an unknown name.
QPixmap GlyphPixmap(const QString& name, int size, qreal devicePixelRatio = 1.0);

// The program icon at its usual sizes.
QIcon ProgramIcon();
