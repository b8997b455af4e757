/*
 * Maps a code 0..9 to its name by GlyphNames' order and renders the SVG resource of that name. Any
 * other code gives an empty name and a null picture.
 */
#include "kit/ButtonGlyphs.h"

#include <QIcon>

#include <array>

namespace {
constexpr std::array<const char*, 10> GlyphNames{"BBABORT", "BBALL", "BBCANCEL", "BBCLOSE", "BBHELP",
                                                 "BBIGNORE", "BBNO", "BBOK", "BBRETRY", "BBYES"};
}  // namespace

QString ButtonGlyphName(int code)
{
    return code >= 0 && code < int(GlyphNames.size()) ? QString::fromLatin1(GlyphNames[code]) : QString();
}

QPixmap ButtonGlyph(int code)
{
    const QString name = ButtonGlyphName(code);
    if (name.isEmpty())
        return QPixmap();
    // Rendered twice as wide as high, so the normal and disabled pictures sit side by side.
    return QIcon(QStringLiteral(":/buttons/%1.svg").arg(name)).pixmap(QSize(2 * ButtonGlyphSide, ButtonGlyphSide));
}
