#pragma once
// The standard button pictures by their codes. Each holds two 18 x 18
// pictures side by side, the normal one and the disabled one, for
// TVornBitBtn::setGlyph.

#include <QPixmap>

enum ButtonGlyphCode : int {
    GlyphAbort = 0,
    GlyphAll = 1,
    GlyphCancel = 2,
    GlyphClose = 3,
    GlyphHelp = 4,
    GlyphIgnore = 5,
    GlyphNo = 6,
    GlyphOk = 7,
    GlyphRetry = 8,
    GlyphYes = 9,
};
inline constexpr int ButtonGlyphSide = 18;

// The resource name of a code ("BBOK" for 7); empty outside 0..9.
QString ButtonGlyphName(int code);
// The two pictures, 36 x 18; a null picture outside 0..9.
QPixmap ButtonGlyph(int code);
