#pragma once
// Characters of the picture text that will not come out as typed: those the
// chosen font has no glyph for (the font system silently draws them in
// another font, or as a box), and those the parameter file cannot hold in
// Windows-1251 (it writes "?" for them).

#include "localisation/LangText.h"

#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

struct GlyphCoverage {
    QStringList missing;           // characters the font cannot draw, each once, in text order
    QStringList fallbackFamilies;  // the fonts that draw them instead; empty when none has them
    QStringList unwritable;        // characters Windows-1251 cannot hold, each once, in text order

    bool allDrawn() const { return missing.isEmpty(); }
    bool allWritten() const { return unwritable.isEmpty(); }
};

// Line breaks, tabs and other control characters are not looked at.
GlyphCoverage glyphCoverage(const QString& text, const QFont& font);

// The same check for a text that changes a little at a time (the preview
// checks it at every key): what was found out about a character is kept while
// the font stays the same, so a long text costs one look-up per character.
class GlyphCoverageCheck {
public:
    GlyphCoverage coverage(const QString& text, const QFont& font);

private:
    struct Verdict {
        bool drawn = true;
        bool written = true;
        QStringList fallbackFamilies;
        unsigned pass = 0;  // the last check that met the character
    };
    // The verdict's place, or -1 for a character not looked at with this font.
    int indexOf(char32_t code) const;
    Verdict& learn(char32_t code, const QString& character);

    QString m_fontKey;
    QFont m_font;
    QRawFont m_primary;
    unsigned m_pass = 0;
    std::vector<Verdict> m_verdicts;
    // Where a character's verdict is: a table for the common alphabets, a hash for the rest.
    static constexpr char32_t LowCodes = 0x800;
    std::array<int, LowCodes> m_lowIndex{};
    QHash<char32_t, int> m_highIndex;
};

// At most this many characters are named; "…" stands for the rest.
inline constexpr int MaxNamedCharacters = 20;

// The characters as a warning names them: up to MaxNamedCharacters, then "…".
QString namedCharacters(const QStringList& characters);

// The warning lines in a language: one about the font (naming `fontName`),
// one about the parameter file; none when there is nothing to say.
QStringList glyphWarnings(const GlyphCoverage& coverage, const QString& fontName, LanguageIndex language);
