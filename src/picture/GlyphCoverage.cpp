#include "picture/GlyphCoverage.h"

#include "localisation/CodePage1251.h"
#include "localisation/CommandLineTexts.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>

namespace {

// The families that draw a character the font lacks, as the font system lays it out.
QStringList familiesDrawing(const QString& character, const QFont& font, char32_t code)
{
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
    GlyphCoverage coverage;
    // The font the family resolves to, without the fallbacks the font system
    // adds behind it (font metrics would answer for those too).
    const QRawFont primary = QRawFont::fromFont(font);
    QSet<char32_t> seen;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text.at(i).unicode();
        qsizetype length = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            length = 2;
        }
        const QString character = text.mid(i, length);
        i += length - 1;
        if (QChar::category(code) == QChar::Other_Control || seen.contains(code))
            continue;
        seen.insert(code);
        if (!primary.supportsCharacter(uint(code))) {
            coverage.missing << character;
            for (const QString& family : familiesDrawing(character, font, code))
                if (!coverage.fallbackFamilies.contains(family))
                    coverage.fallbackFamilies << family;
        }
        if (toWindows1251(character) == "?" && character != QStringLiteral("?"))
            coverage.unwritable << character;
    }
    return coverage;
}

QString namedCharacters(const QStringList& characters)
{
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
