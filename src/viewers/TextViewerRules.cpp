/*
 * Widget-free helpers for the text viewer: the window rectangle from the work area, tab stops
 * converted from dialog units in a given font, decoding of file bytes, line splitting with long
 * lines cut into pieces, and the shortened path line. viewerLinesOf chains the steps: it cuts a
 * partial read back to its last line end, decodes with decodeViewerText, then splits with
 * forEachViewerLine, adding a notice after each cut piece and one at the end for a partial file.
 * None of the functions keeps state between calls.
 */
#include "viewers/TextViewerRules.h"

#include "kit/VornPlacement.h"
#include "localisation/CodePage1251.h"
#include "localisation/VornLanguageEx.h"
#include "localisation/VornUnitEx.h"

#include <QFontMetrics>

// Example: a work area 1000 high and a main window 600 high leave room 400, more than 221, so the
// viewer is 400 high and placed right and top. With a main window 800 high the room is 200, so the
// viewer takes the design height 333 and is centred.
QRect textViewerRect(const QRect& workArea, QSize mainWindowSize)
{
    const int width = mainWindowSize.width();
    const int room = workArea.height() - mainWindowSize.height();
    if (room > TextViewerRoomNeeded)
        return QRect(PlaceOnWorkArea(workArea, width, room, PlaceRight, PlaceTop), QSize(width, room));
    const int height = TextViewerDesignSize.height();
    return QRect(PlaceOnWorkArea(workArea, width, height, PlaceCenter, PlaceCenter), QSize(width, height));
}

int averageCharWidth(const QFont& font)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Every step is integer division. Example: a total advance of 364 px gives 364 / 26 = 14, plus
    // 1 is 15, halved is 7.
    return (QFontMetrics(font).horizontalAdvance(letters) / 26 + 1) / 2;
}

int dialogUnitsToPixels(int units, int averageCharWidth)
{
    // The +2 before the division by 4 rounds to the nearest pixel. Example: 15 units at average 7
    // give (105 + 2) / 4 = 26.
    return (units * averageCharWidth + 2) / 4;
}

QList<qreal> viewerTabStopPixels(const QFont& font)
{
    const int average = averageCharWidth(font);
    QList<qreal> stops;
    // With average width 7 the stops 15, 50 and 110 become 26, 88 and 193 pixels.
    for (int units : TextViewerTabStops)
        stops << dialogUnitsToPixels(units, average);
    return stops;
}

QString decodeViewerText(const QByteArray& bytes)
{
    // These are the UTF-8 byte-order mark's three bytes; mid(3) drops them before decoding, so the
    // mark never appears as a character.
    static const QByteArray utf8Mark("\xEF\xBB\xBF", 3);
    QString text = bytes.startsWith(utf8Mark) ? QString::fromUtf8(bytes.mid(3)) : fromWindows1251(bytes);
    // NULs are replaced after decoding, so the replacement works on characters whichever decoding
    // was used.
    text.replace(QChar(u'\0'), QChar(u' '));
    return text;
}

namespace {

// Calls `take` with every line of the text, lines longer than the limit in
// pieces, and whether the piece's line goes on in the next piece.
template <typename Take>
void forEachViewerLine(const QString& text, Take take)
{
    // A long line goes out in MaxViewerLineLength pieces, each flagged true except the last.
    // Example: 250 000 characters give 100 000 (true), 100 000 (true) and 50 000 (false). A line
    // of exactly 100 000 characters, or an empty line, gives one piece flagged false.
    const auto addLine = [&take](QStringView line) {
        while (line.size() > MaxViewerLineLength) {
            take(line.left(MaxViewerLineLength), true);
            line = line.mid(MaxViewerLineLength);
        }
        take(line, false);
    };
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        addLine(QStringView(text).mid(start, i - start));
        // CR LF counts as one line end, while a lone CR or LF each ends a line. So "a\r\rb" gives
        // "a", "" and "b".
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // Text after the last line end is the final line. When the text ends with a line end, start
    // equals size and no empty line is added; empty text gives no lines.
    if (start < size)
        addLine(QStringView(text).mid(start));
}

}  // namespace

QStringList splitViewerLines(const QString& text)
{
    QStringList lines;
    // The split flag is ignored here, so pieces of a long line come out as plain consecutive
    // lines.
    forEachViewerLine(text, [&lines](QStringView line, bool) { lines << line.toString(); });
    return lines;
}

QStringList viewerLinesOf(const QByteArray& bytes, bool truncated, qint64 fileSize, LanguageIndex language)
{
    QByteArray shown = bytes;
    if (truncated) {
        // End at the last whole line read rather than in the middle of one.
        const qsizetype lastEnd = std::max(shown.lastIndexOf('\n'), shown.lastIndexOf('\r'));
        if (lastEnd >= 0)
            shown.truncate(lastEnd + 1);
    }
    QStringList lines;
    const QString goesOn = lt::ViewerLineGoesOn.in(language).arg(MaxViewerLineLength);
    forEachViewerLine(decodeViewerText(shown), [&](QStringView line, bool split) {
        lines << line.toString();
        if (split)
            lines << goesOn;
    });
    if (truncated)
        lines << lt::ViewerFileCut.in(language).arg(shown.size()).arg(fileSize);
    return lines;
}

PathLine pathLineFor(const QString& path, const QFont& font, int width)
{
    PathLine line;
    line.shown = ShortenPathToWidth(path, font, width);
    // The tooltip stays empty when the path fits unshortened.
    if (line.shown != path)
        line.tooltip = QStringLiteral(" ") + path + QStringLiteral(" |");
    return line;
}
