/*
 * Holds the row table that both the writer and the reader walk, together with the conversions
 * between a row and its text. Each row gives when it appears, its leading tabs, one or two labels,
 * filler tabs per language, and the kind of value it carries. rowPrefix builds the text before the
 * value, and rowValueText writes the value. readRowValue parses a value back by comparing it with
 * the writer's own formatting. colorRowDisagreement checks a colour's name or RGB row against the
 * colour its decimal row set.
 */
#include "picture/ParameterRows.h"

#include "localisation/CommandLineTexts.h"
#include "localisation/StandardColorTable.h"
#include "localisation/VornLanguageEx.h"
#include "localisation/VornUnitEx.h"

#include <QStringList>
#include <limits>

namespace {

using P = RowPresence;
using V = RowValue;

// A heading has no leading or filler tabs and no value; rowPrefix trims its caption and adds one
// blank.
constexpr ParameterRow heading(const LangText& caption) { return {P::Always, 0, &caption, nullptr, true, {0, 0}, V::None, 0}; }
constexpr ParameterRow row(P presence, int leading, const LangText& label, int english, int russian, V value, int argument = 0)
{
    return {presence, leading, &label, nullptr, false, {english, russian}, value, argument};
}

}  // namespace

// Order matters to the reader: row 0 is the heading it takes the language from, the shadow size
// precedes the shadow rows, and each colour's decimal row follows its name and RGB rows.
const std::array<ParameterRow, ParameterRowCount> ParameterRows{{
    heading(lt::grbTextCaption),
    row(P::FirstTextLine, 1, lt::ParamTitle, 2, 2, V::TextLine),
    {P::FurtherTextLines, 3, nullptr, nullptr, false, {0, 0}, V::TextLine, 0},
    row(P::Always, 1, lt::lblAlignmentCaption, 2, 1, V::Alignment),
    row(P::Always, 1, lt::WidthCaption, 2, 2, V::Width),
    row(P::Always, 1, lt::HeightCaption, 2, 2, V::Height),
    {P::Always, 1, &lt::ParamFont, &lt::ParamName, false, {1, 1}, V::FontName, 0},
    row(P::Always, 2, lt::lblSizeCaption, 1, 1, V::FontSize),
    row(P::Always, 2, lt::ParamCharset, 1, 1, V::Charset),
    row(P::Always, 2, lt::btnBoldHint, 1, 1, V::StyleBit, FontStyleBits::Bold),
    row(P::Always, 2, lt::btnItalicHint, 1, 1, V::StyleBit, FontStyleBits::Italic),
    row(P::Always, 2, lt::btnUnderlineHint, 1, 1, V::StyleBit, FontStyleBits::Underline),
    row(P::Always, 2, lt::btnStrikeoutHint, 1, 1, V::StyleBit, FontStyleBits::Strikeout),
    row(P::Always, 1, lt::ParamColor, 2, 2, V::ColorName, FontColorRow),
    row(P::Always, 2, lt::ParamRgbFormat, 1, 1, V::ColorRgb, FontColorRow),
    row(P::Always, 2, lt::ParamDecimal, 1, 1, V::ColorDecimal, FontColorRow),
    heading(lt::grbShadowCaption),
    row(P::Always, 1, lt::lblSizeCaption, 2, 2, V::ShadowSize),
    row(P::WithShadow, 1, lt::ParamPosition, 2, 2, V::ShadowPosition),
    row(P::WithShadow, 1, lt::ParamColor, 2, 2, V::ColorName, ShadowColorRow),
    row(P::WithShadow, 2, lt::ParamRgbFormat, 1, 1, V::ColorRgb, ShadowColorRow),
    row(P::WithShadow, 2, lt::ParamDecimal, 1, 1, V::ColorDecimal, ShadowColorRow),
    row(P::Always, 0, lt::ParamBackgroundColor, 1, 2, V::ColorName, BackgroundColorRow),
    row(P::Always, 2, lt::ParamRgbFormat, 1, 1, V::ColorRgb, BackgroundColorRow),
    row(P::Always, 2, lt::ParamDecimal, 1, 1, V::ColorDecimal, BackgroundColorRow),
    row(P::WhenTransparent, 0, lt::ParamTransparentBackground, 1, 2, V::Transparent),
}};

namespace {

constexpr int MaxColorValue = 0xFFFFFF;
// The largest 32-bit signed value, which still fits within exactInteger's ten digits.
constexpr int MaxPictureSide = std::numeric_limits<qint32>::max();

// A colour's name as its list shows it, without the custom entry's ellipsis.
QString fileColorName(Color color, LanguageIndex language)
{
    QString name = colorName(color, language);
    // Only the first ellipsis is removed.
    const qsizetype ellipsis = name.indexOf(QChar(u'…'));
    if (ellipsis >= 0)
        name.remove(ellipsis, 1);
    return name;
}

QString quoted(const QString& text, LanguageIndex messages) { return lt::Quoted.in(messages).arg(text); }

QString oneOf(const QStringList& words, LanguageIndex messages)
{
    QStringList shown;
    for (const QString& word : words)
        shown << quoted(word, messages);
    return lt::ReadOneOf.in(messages).arg(shown.join(QStringLiteral(", ")));
}

QString wholeNumber(qint64 low, qint64 high, LanguageIndex messages)
{
    return lt::ReadWholeNumber.in(messages).arg(low).arg(high);
}

// The decimal text exactly as IntegerText writes it: an optional "-", no
// leading zeros, no sign on zero, no blanks; and within [low, high].
std::optional<qint64> exactInteger(const QString& text, qint64 low, qint64 high)
{
    qsizetype i = 0;
    const bool negative = text.startsWith(QChar(u'-'));
    if (negative)
        i = 1;
    const qsizetype digits = text.size() - i;
    // Ten digits at most keeps the value far inside qint64 before the range check; 9999999999 fits
    // easily.
    if (digits < 1 || digits > 10)
        return std::nullopt;
    // Refuses "007", "-0" and "-05"; a lone "0" passes.
    if (text.at(i) == QChar(u'0') && (digits > 1 || negative))
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QChar(u'0') || c > QChar(u'9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (negative)
        value = -value;
    // For example "-5" with low 1 is well formed but out of range, and so refused.
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

// The first of the values whose text is the given one, by the writer's own formatting.
template <typename Format>
std::optional<int> wordIndex(const QString& text, int count, Format format)
{
    // A value reads back only when its text equals the writer's word exactly, case and all.
    for (int i = 0; i < count; ++i)
        if (format(i) == text)
            return i;
    return std::nullopt;
}

template <typename Format>
QStringList allWords(int count, Format format)
{
    QStringList words;
    for (int i = 0; i < count; ++i)
        words << format(i);
    return words;
}

// The word for a position in CharsetTable, not for a charset number.
QString charsetWord(int index) { return CharsetName(CharsetTable[std::size_t(index)].number); }

QStringList colorNames(LanguageIndex language)
{
    QStringList names;
    for (const StandardColorEntry& entry : StandardColorTable) {
        const QString name = fileColorName(entry.value, language);
        // A name shared by several standard entries is listed once.
        if (!names.contains(name))
            names << name;
    }
    return names;
}

}  // namespace

Color& rowColor(ParameterRecord& record, int which)
{
    // Any value other than the shadow and background rows selects the font colour.
    switch (which) {
    case ShadowColorRow: return record.params.ShadowColor;
    case BackgroundColorRow: return record.params.BackgroundColor;
    default: return record.params.FontColor;
    }
}

// Reuses the mutable overload; the returned colour is a copy, so the record is only read.
Color rowColor(const ParameterRecord& record, int which) { return rowColor(const_cast<ParameterRecord&>(record), which); }

QString rowPrefix(const ParameterRow& row, LanguageIndex language)
{
    const QChar tab(u'\t');
    QString prefix(row.leadingTabs, tab);
    if (row.label) {
        // The prefix is leading tabs, the label (a heading's trimmed, with a blank), a second
        // label after a tab, then filler tabs; for alignment that is one tab and the label, then
        // two tabs in English or one in Russian.
        prefix += row.heading ? row.label->in(language).trimmed() + QChar(u' ') : row.label->in(language);
        if (row.secondLabel)
            prefix += tab + row.secondLabel->in(language);
    }
    // Any language other than Russian takes the English filler count.
    prefix += QString(row.filler[language == Russian ? 1 : 0], tab);
    return prefix;
}

QString rowValueText(const ParameterRow& row, const ParameterRecord& record, LanguageIndex language)
{
    const TextImageParams& p = record.params;
    switch (row.value) {
    case V::None: return QString();
    case V::TextLine: return QString();  // the writer places the text lines itself
    case V::Alignment: return AlignmentText(int(p.Alignment), language);
    case V::Width: return IntegerText(record.pictureSize.width());
    case V::Height: return IntegerText(record.pictureSize.height());
    case V::FontName: return p.FontName;
    case V::FontSize: return IntegerText(p.FontSize);
    case V::Charset: return CharsetName(p.FontCharset);
    // A style row writes the boolean word for whether its bit, the row's argument, is set in
    // FontStyle.
    case V::StyleBit: return BooleanText((p.FontStyle & row.argument) ? 1 : 0, language);
    case V::ShadowSize: return IntegerText(p.ShadowSize);
    case V::ShadowPosition: return ShadowPositionText(int(p.ShadowPos), language);
    case V::ColorName: return fileColorName(rowColor(record, row.argument), language);
    case V::ColorRgb: return ColorRgbText(rowColor(record, row.argument), language);
    // Written as a signed 32-bit value; the reader takes only 0 to MaxColorValue back.
    case V::ColorDecimal: return IntegerText(qint32(rowColor(record, row.argument)));
    case V::Transparent: return BooleanText(p.Transparent ? 1 : 0, language);
    }
    return QString();
}

std::optional<QString> readRowValue(const ParameterRow& row, const QString& text, ParameterRecord& record,
                                    LanguageIndex language, LanguageIndex messages)
{
    TextImageParams& p = record.params;
    // expected wraps a description in the expected-value message; integer and word parse the row's
    // text and, on success, call the given setter.
    const auto expected = [&](const QString& what) { return std::optional<QString>(lt::ReadExpectedValue.in(messages).arg(what)); };
    const auto integer = [&](qint64 low, qint64 high, auto assign) -> std::optional<QString> {
        const std::optional<qint64> value = exactInteger(text, low, high);
        if (!value)
            return expected(wholeNumber(low, high, messages));
        assign(*value);
        return std::nullopt;
    };
    const auto word = [&](int count, auto format, auto assign) -> std::optional<QString> {
        const std::optional<int> index = wordIndex(text, count, format);
        if (!index)
            return expected(oneOf(allWords(count, format), messages));
        assign(*index);
        return std::nullopt;
    };

    switch (row.value) {
    case V::None:
        // A heading row carries no value, so any text after its prefix is refused.
        if (!text.isEmpty())
            return lt::ReadExpectedRow.in(messages).arg(quoted(rowPrefix(row, language), messages));
        return std::nullopt;
    case V::TextLine:
        return std::nullopt;  // appended by the reader, which knows the line's place
    case V::Alignment:
        // Alignment words are tried for indices 0 to 2 in the file's language.
        return word(3, [&](int i) { return AlignmentText(i, language); },
                    [&](int i) { p.Alignment = TextAlignment(i); });
    case V::Width:
        return integer(1, MaxPictureSide, [&](qint64 v) { record.pictureSize.setWidth(int(v)); });
    case V::Height:
        return integer(1, MaxPictureSide, [&](qint64 v) { record.pictureSize.setHeight(int(v)); });
    case V::FontName:
        // Any font name is taken as written.
        p.FontName = text;
        return std::nullopt;
    case V::FontSize:
        return integer(MinFontSize, MaxFontSize, [&](qint64 v) { p.FontSize = int(v); });
    case V::Charset:
        return word(int(CharsetTable.size()), charsetWord, [&](int i) { p.FontCharset = CharsetTable[std::size_t(i)].number; });
    case V::StyleBit:
        return word(2, [&](int i) { return BooleanText(i, language); },
                    [&](int i) { p.FontStyle = i ? (p.FontStyle | row.argument) : (p.FontStyle & ~row.argument); });
    case V::ShadowSize:
        return integer(0, MaxShadowSize, [&](qint64 v) { p.ShadowSize = int(v); });
    case V::ShadowPosition:
        return word(4, [&](int i) { return ShadowPositionText(i, language); },
                    [&](int i) { p.ShadowPos = ShadowPosition(i); });
    case V::ColorName: {
        const QStringList names = colorNames(language);
        // The name is only checked against the list; the colour itself comes from the decimal row.
        if (!names.contains(text))
            return expected(oneOf(names, messages));
        return std::nullopt;
    }
    case V::ColorRgb:
        // The form only: the channels must be what the decimal value below gives.
        if (text.size() != ColorRgbText(0, language).size())
            return expected(lt::ReadColorForm.in(messages).arg(quoted(ColorRgbText(0x804020, language), messages)));
        return std::nullopt;
    case V::ColorDecimal:
        // The font, shadow and background colours share this case; the row's argument picks which
        // colour gets the value.
        return integer(0, MaxColorValue, [&](qint64 v) { rowColor(record, row.argument) = Color(v); });
    case V::Transparent:
        return word(2, [&](int i) { return BooleanText(i, language); }, [&](int i) { p.Transparent = i != 0; });
    }
    return std::nullopt;
}

std::optional<QString> colorRowDisagreement(const ParameterRow& row, const QString& text, const ParameterRecord& record,
                                            LanguageIndex language, LanguageIndex messages)
{
    // Compares the row's text with what the writer would write for the colour the decimal row set;
    // a mismatch is refused, quoting the expected text and the decimal value.
    const QString wanted = rowValueText(row, record, language);
    if (text == wanted)
        return std::nullopt;
    const QString decimal = IntegerText(qint32(rowColor(record, row.argument)));
    return lt::ReadExpectedValue.in(messages).arg(lt::ReadColorAgreement.in(messages).arg(quoted(wanted, messages), decimal));
}
