/*
 * Finds the characters of a text that the chosen font cannot draw, or that Windows-1251 cannot
 * hold, and turns them into warning lines. GlyphCoverageCheck::coverage walks the text one
 * character at a time. It asks indexOf for a verdict learned earlier with the same font and calls
 * learn for a new one. A change of font key drops every verdict. namedCharacters and glyphWarnings
 * then word the result in the chosen language.
 */
#include "picture/GlyphCoverage.h"

#include "localisation/CodePage1251.h"
#include "localisation/CommandLineTexts.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

namespace {

// The families that draw a character the font lacks, as the font system lays it out.
QStringList familiesDrawing(const QString& character, const QFont& font, char32_t code)
{
    // Laying out the single character makes the font system pick its fallback. Each glyph run then
    // carries the raw font that actually draws it, and only families whose raw font has the code
    // are kept, each once.
    QTextLayout layout(character, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        if (raw.isValid() && raw.supportsCharacter(uint(code)) && !families.contains(raw.familyName()))
            families << raw.familyName();
    }
    return families;
}

}  // namespace

GlyphCoverage glyphCoverage(const QString& text, const QFont& font)
{
    // A fresh check on every call, so no verdict is kept from one call to the next.
    return GlyphCoverageCheck().coverage(text, font);
}

int GlyphCoverageCheck::indexOf(char32_t code) const
{
    // The table holds the verdict's place plus one, so an untouched 0 comes back as -1.
    if (code < LowCodes)
        return m_lowIndex[code] - 1;
    return m_highIndex.value(code, -1);
}

GlyphCoverageCheck::Verdict& GlyphCoverageCheck::learn(char32_t code, const QString& character)
{
    Verdict verdict;
    verdict.drawn = m_primary.supportsCharacter(uint(code));
    if (!verdict.drawn)
        verdict.fallbackFamilies = familiesDrawing(character, m_font, code);
    // The converter gives "?" for a character it cannot encode; a typed "?" is itself writable,
    // hence the second test.
    verdict.written = !(toWindows1251(character) == "?" && character != QStringLiteral("?"));
    m_verdicts.push_back(std::move(verdict));
    const int index = int(m_verdicts.size()) - 1;
    if (code < LowCodes)
        m_lowIndex[code] = index + 1;  // 0 marks a character not looked at yet
    else
        m_highIndex.insert(code, index);
    return m_verdicts.back();
}

GlyphCoverage GlyphCoverageCheck::coverage(const QString& text, const QFont& font)
{
    // Verdicts depend on the font, so any change of the font's key clears them and rebuilds the
    // primary raw font.
    if (const QString key = font.key(); key != m_fontKey) {
        m_fontKey = key;
        m_font = font;
        // The font the family resolves to, without the fallbacks the font system
        // adds behind it (font metrics would answer for those too).
        m_primary = QRawFont::fromFont(font);
        m_verdicts.clear();
        m_lowIndex.fill(0);
        m_highIndex.clear();
    }
    // Each call gets a new pass number. A verdict already stamped with it was reported earlier in
    // this text, which keeps every character listed once: in "aba" the second a is skipped.
    ++m_pass;
    GlyphCoverage coverage;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text.at(i).unicode();
        qsizetype length = 1;
        // A valid surrogate pair counts as one character with its full code point, and i then
        // steps past both halves.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            length = 2;
        }
        const qsizetype start = i;
        i += length - 1;
        const int known = indexOf(code);
        if (known >= 0 && m_verdicts[known].pass == m_pass)
            continue;  // met before in this text: nothing new to learn
        // Control characters are skipped only after the look-up, so they are never learned or
        // listed.
        if (QChar::category(code) == QChar::Other_Control)
            continue;
        const QString character = text.mid(start, length);
        Verdict& verdict = known >= 0 ? m_verdicts[known] : learn(code, character);
        verdict.pass = m_pass;
        if (!verdict.drawn) {
            coverage.missing << character;
            for (const QString& family : verdict.fallbackFamilies)
                if (!coverage.fallbackFamilies.contains(family))
                    coverage.fallbackFamilies << family;
        }
        if (!verdict.written)
            coverage.unwritable << character;
    }
    return coverage;
}

QString namedCharacters(const QStringList& characters)
{
    // With 25 characters, the first 20 are joined by spaces and " …" follows; with 20 or fewer,
    // all are named.
    QString named = characters.mid(0, MaxNamedCharacters).join(QChar(u' '));
    if (characters.size() > MaxNamedCharacters)
        named += QStringLiteral(" …");
    return named;
}

QStringList glyphWarnings(const GlyphCoverage& coverage, const QString& fontName, LanguageIndex language)
{
    QStringList lines;
    if (!coverage.allDrawn()) {
        const QString characters = namedCharacters(coverage.missing);
        // When no fallback family draws the characters, the warning says they are missing
        // everywhere; otherwise it lists the quoted fallback families.
        if (coverage.fallbackFamilies.isEmpty()) {
            lines << lt::GlyphsMissingEverywhere.in(language).arg(fontName, characters);
        } else {
            QStringList families;
            for (const QString& family : coverage.fallbackFamilies)
                families << lt::Quoted.in(language).arg(family);
            lines << lt::GlyphsMissing.in(language).arg(fontName, characters, families.join(QStringLiteral(", ")));
        }
    }
    if (!coverage.allWritten())
        lines << lt::CharactersUnwritable.in(language).arg(namedCharacters(coverage.unwritable));
    return lines;
}
