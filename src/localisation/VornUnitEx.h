#pragma once
// Small stateless helpers that turn values into the texts shown in the windows
// and written into the parameter file, measure texts, and build file and
// folder names. Language-dependent texts come from the tables and follow
// CurrentLanguage unless a language is passed.

#include "localisation/LanguageState.h"
#include "picture/TextImageParams.h"

#include <QKeySequence>
#include <QString>

class QDateTime;
class QFont;

// "Red: 0x40, Green: 0x80, Blue: 0xC0": each channel as two upper-case hex
// digits; the top byte of the colour is ignored.
QString ColorRgbText(Color color, LanguageIndex language = CurrentLanguage());

// "“YES”" for a non-zero value, "“NO”" for 0, typographic quotes included.
QString BooleanText(int value, LanguageIndex language = CurrentLanguage());

// Decimal digits with a leading "-" when negative, no grouping.
QString IntegerText(qint32 value);

// Alignment code 0 left, 1 right, 2 centre; any other code gives an empty text.
QString AlignmentText(int alignment, LanguageIndex language = CurrentLanguage());

// The name of shadow position 0..3; any other value gives an empty text.
QString ShadowPositionText(int position, LanguageIndex language = CurrentLanguage());

// The character-set name and "_CHARSET", the same in both languages; a number
// outside the charset list gives "DEFAULT_CHARSET".
QString CharsetName(int charset);

// A colour from three channels; only the low byte of each counts.
Color ComposeColor(int red, int green, int blue);

// " " + text + "   (Ctrl+O)" + " |" for a menu item's shortcut; with no
// shortcut (an empty sequence) the parenthesis part is left out.
QString MenuItemTooltip(const QString& text, const QKeySequence& shortcut = QKeySequence());

// Width in pixels of a text drawn in a font on the screen.
int TextWidthIn(const QString& text, const QFont& font);

// Height * 65536 + width of a text in a font (width in the low 16 bits).
qint64 TextExtentIn(const QString& text, const QFont& font);

// Pads a text with blanks towards a pixel width: mode 0 behind, mode 1 in
// front, mode 2 alternately in front and behind (front first). Any other mode,
// or a text already as wide as the width, gives the text unchanged.
QString PadToWidth(const QString& text, int width, const QFont& font, int mode);

// Shortens a file path to fit a pixel width: leading folder names give way to
// "..." one by one, then the root goes; the file name is kept whole as long
// as anything else can give way, and is cut (with "...") only at the last.
QString ShortenPathToWidth(const QString& path, const QFont& font, int width);

// The folder of a kind 0..5 (see the definition for this platform's mapping),
// with a trailing delimiter when asked; an empty text for an unknown kind.
QString SpecialFolder(int kind, bool withDelimiter);

// The file name without its folder and without its extension (which starts
// at the last "." of the name).
QString FileBaseName(const QString& path);

// Size in bytes of the file, 0 for a folder, -1 when nothing is there.
qint64 FileSizeOf(const QString& path);

// The path itself when nothing exists there; otherwise the first free
// "folder/base (word n)ext" for n = 1, 2, ...
QString UniqueFileName(const QString& path, const QString& word);

// prefix + local date and time in upper-case hex (year 3 digits, month 1,
// day, hour, minute, second 2, millisecond 4, more when needed) + suffix.
QString TimeStampName(const QString& prefix, const QString& suffix = QString());
QString TimeStampName(const QString& prefix, const QString& suffix, const QDateTime& time);
