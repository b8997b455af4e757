#pragma once
// The rows of the parameter file, in the order they are written. The writer
// and the reader both walk this one table, so a label, a tab count or a value
// word exists in one place only.

#include "localisation/LangText.h"
#include "picture/TextImageParams.h"

#include <QSize>
#include <QString>

#include <array>
#include <optional>

// When a row is present.
enum class RowPresence : quint8 {
    Always,
    FirstTextLine,     // exactly once, for the first line of the text
    FurtherTextLines,  // once for each further line of the text
    WithShadow,        // only when the shadow size is above 0
    WhenTransparent,   // only for a transparent picture; a file without it is opaque
};

// What a row's value holds.
enum class RowValue : quint8 {
    None,
    TextLine,
    Alignment,
    Width,
    Height,
    FontName,
    FontSize,
    Charset,
    StyleBit,      // `argument` is the style bit
    ShadowSize,
    ShadowPosition,
    ColorName,     // `argument` is the colour (RowColor)
    ColorRgb,
    ColorDecimal,
    Transparent,   // the yes-or-no word; only "yes" is written
};

enum RowColor : int { FontColorRow = 0, ShadowColorRow = 1, BackgroundColorRow = 2 };

struct ParameterRow {
    RowPresence presence = RowPresence::Always;
    int leadingTabs = 0;
    const LangText* label = nullptr;        // none for the further text lines
    const LangText* secondLabel = nullptr;  // after one tab ("Font", tab, "Name")
    bool heading = false;                   // a group caption without its blanks, and one space
    int filler[2] = {0, 0};                 // filler tabs, English and Russian
    RowValue value = RowValue::None;
    int argument = 0;
};

inline constexpr std::size_t ParameterRowCount = 26;
extern const std::array<ParameterRow, ParameterRowCount> ParameterRows;

// Everything a parameter file records: the parameters and the picture's size.
struct ParameterRecord {
    TextImageParams params;
    QSize pictureSize;
};

// The row's text up to its value: leading tabs, label, filler tabs.
QString rowPrefix(const ParameterRow& row, LanguageIndex language);

// The row's value for a record, as the file writes it (text lines excepted).
QString rowValueText(const ParameterRow& row, const ParameterRecord& record, LanguageIndex language);

// The value read back into the record. Returns nothing when the text is one
// the writer writes, otherwise what was expected instead. Colour names and
// RGB texts are only checked for their form here; once the decimal row that
// ends a colour's group is read, colorRowDisagreement checks they agree.
std::optional<QString> readRowValue(const ParameterRow& row, const QString& text, ParameterRecord& record,
                                    LanguageIndex language, LanguageIndex messages);

// For a colour's name or RGB row read earlier: when its text differs from
// what the writer writes for the colour's decimal value, what it should read.
std::optional<QString> colorRowDisagreement(const ParameterRow& row, const QString& text, const ParameterRecord& record,
                                            LanguageIndex language, LanguageIndex messages);

// The colour a colour row refers to.
Color& rowColor(ParameterRecord& record, int which);
Color rowColor(const ParameterRecord& record, int which);

// The longest text line the file records; longer lines are cut.
inline constexpr int MaxParameterTextLine = 4096;
