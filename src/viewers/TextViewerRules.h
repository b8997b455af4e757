#pragma once
// The text viewer's rules with numbers in them, free of widgets: where it
// opens, its tab stops in dialog units, how a file's bytes become its lines,
// and what the path line shows.

#include "localisation/LangText.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

inline constexpr QSize TextViewerDesignSize{444, 333};
inline constexpr QSize TextViewerMinimumSize{252, 131};
// The room under the main window the viewer needs before it takes it.
inline constexpr int TextViewerRoomNeeded = 221;

// The viewer as wide as the main window; as high as the room the main window
// leaves on the work area and at its top-right corner when that room is more
// than 221 pixels, otherwise of its design height and centred.
QRect textViewerRect(const QRect& workArea, QSize mainWindowSize);

// The memo's tab stops, in dialog units.
inline constexpr int TextViewerTabStops[3]{15, 50, 110};

// A font's average character width as dialog units define it: the width of
// the 52 Latin letters, divided by 26, plus one, halved.
int averageCharWidth(const QFont& font);
// Dialog units to pixels: a horizontal unit is a quarter of the average
// character width (rounded to the nearest pixel).
int dialogUnitsToPixels(int units, int averageCharWidth);
// The viewer's three tab stops in pixels of a font on the device the font
// is measured for.
QList<qreal> viewerTabStopPixels(const QFont& font);

// The most of a file the viewer reads, and the longest line it lays out as
// one; a longer line goes on over the following lines. A parameter file is a
// few kilobytes; the limits keep the window answering whatever file it is
// given (4 MiB of lines load in about half a second, a line of 100 000
// characters in a twentieth).
inline constexpr qint64 MaxViewerBytes = 4 * 1024 * 1024;
inline constexpr int MaxViewerLineLength = 100'000;

// The text of a file's bytes: Windows-1251, the code page parameter files are
// written in, unless the bytes start with a UTF-8 byte-order mark. A NUL,
// which would end the text in an edit control, shows as a blank.
QString decodeViewerText(const QByteArray& bytes);

// The lines of a text: CR LF, LF and CR each end a line; a line end at the
// very end gives no empty line after it; lines longer than the limit are split.
QStringList splitViewerLines(const QString& text);

// The lines the viewer shows of a file's first bytes: a file longer than
// what was read ends at the last whole line read, and a last line says that
// the file was cut and where; a line split because of its length is followed
// by a line saying so. `fileSize` is the whole file's size.
QStringList viewerLinesOf(const QByteArray& bytes, bool truncated, qint64 fileSize, LanguageIndex language);

// The path line: the path shortened with "..." to fit a width in a font, and
// its tooltip, " " + full path + " |" when the shown text differs from the
// path, otherwise empty.
struct PathLine {
    QString shown;
    QString tooltip;
};
PathLine pathLineFor(const QString& path, const QFont& font, int width);
