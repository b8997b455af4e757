#pragma once
// Characters of the picture text that will not come out as typed: those the
// chosen font has no glyph for (the font system silently draws them in
// another font, or as a box), and those the parameter file cannot hold in
// Windows-1251 (it writes "?" for them).

#include "localisation/LangText.h"

#include <QFont>
#include <QString>
#include <QStringList>

struct GlyphCoverage {
    QStringList missing;           // characters the font cannot draw, each once, in text order
    QStringList fallbackFamilies;  // the fonts that draw them instead; empty when none has them
    QStringList unwritable;        // characters Windows-1251 cannot hold, each once, in text order

    bool allDrawn() const { return missing.isEmpty(); }
    bool allWritten() const { return unwritable.isEmpty(); }
};

// Line breaks, tabs and other control characters are not looked at.
GlyphCoverage glyphCoverage(const QString& text, const QFont& font);

// At most this many characters are named; "…" stands for the rest.
inline constexpr int MaxNamedCharacters = 20;

// The characters as a warning names them: up to MaxNamedCharacters, then "…".
QString namedCharacters(const QStringList& characters);

// The warning lines in a language: one about the font (naming `fontName`),
// one about the parameter file; none when there is nothing to say.
QStringList glyphWarnings(const GlyphCoverage& coverage, const QString& fontName, LanguageIndex language);
