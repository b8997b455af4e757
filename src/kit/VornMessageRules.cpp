/*
 * Keeps the message box's decisions apart from any window. A table indexed by kind gives each kind
 * its sound, icon, three buttons and font, and the other functions derive captions, beep codes and
 * button places from it. The text passes from MessageLines through MessageLinesWithin, bounded by
 * MessageTextWidthLimit, to MessageTextSize, whose result feeds MessageBoxSize.
 */
#include "kit/VornMessageRules.h"

#include "localisation/MessageBoxTexts.h"

#include <QFont>
#include <QFontMetrics>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace {

constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Fuchsia = 0xFFFF00FF;

constexpr MessageFontLook DesignFont{};
constexpr MessageFontLook Red14Bold{false, Red, 14, true};
constexpr MessageFontLook Red24Bold{false, Red, 24, true};
constexpr MessageFontLook Fuchsia14Bold{false, Fuchsia, 14, true};

using B = MessageButtonText;
using S = MessageSound;
using I = MessageIcon;

// Rows follow MessageKind order, so row n is kind n: sound, icon, left, middle and right button,
// font. Only row 9 shows a middle button, and every row shows a right one.
constexpr MessageKindLook KindLooks[MessageKindCount] = {
    {S::Exclamation, I::Information, B::Hidden, B::Hidden, B::Close, DesignFont},
    {S::Exclamation, I::Error, B::Hidden, B::Hidden, B::Close, DesignFont},
    {S::Asterisk, I::Warning, B::Yes, B::Hidden, B::Cancel, DesignFont},
    {S::Asterisk, I::Question, B::Yes, B::Hidden, B::No, DesignFont},
    {S::Incorrect, I::Question, B::Yes, B::Hidden, B::Cancel, Red14Bold},
    {S::Asterisk, I::Warning, B::Hidden, B::Hidden, B::Cancel, Red24Bold},
    {S::Asterisk, I::Warning, B::Hidden, B::Hidden, B::Close, Red24Bold},
    {S::Asterisk, I::Question, B::Yes, B::Hidden, B::No, Fuchsia14Bold},
    {S::Asterisk, I::Warning, B::Hidden, B::Hidden, B::Cancel, Fuchsia14Bold},
    {S::Asterisk, I::Warning, B::Yes, B::No, B::Cancel, DesignFont},
};

bool validKind(int kind) { return kind >= 0 && kind < MessageKindCount; }

// Lays the text out as one unwrapped line with the given tab distance, so tabs count at their
// expanded width; an empty line measures 0.
qreal lineWidth(const QFont& font, const QString& line, qreal tabStop)
{
    if (line.isEmpty())
        return 0;
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(tabStop);
    QTextLayout layout(line, font);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    textLine.setNumColumns(int(line.size()));
    layout.endLayout();
    return textLine.naturalTextWidth();
}

}  // namespace

MessageKindLook MessageKindLookOf(int kind) { return KindLooks[validKind(kind) ? kind : 0]; }

LangText MessageButtonCaption(MessageButtonText text)
{
    switch (text) {
    case B::Yes: return lt::YesCaption;
    case B::No: return lt::NoCaption;
    case B::Cancel: return lt::CancelCaption;
    case B::Close: return lt::CloseCaption;
    case B::Hidden: break;
    }
    return LangText{{"", ""}};
}

// Exclamation and Incorrect both give 2.
int MessageBeepCode(MessageSound sound)
{
    // SystemBeep: 1 asterisk, 2 exclamation.
    return sound == S::Asterisk ? 1 : 2;
}

MessageButtonPlaces MessageButtonPlacesOf(int kind)
{
    const MessageKindLook look = MessageKindLookOf(kind);
    const bool middleShown = validKind(kind) && kind == MessageSaveChanges;
    const int leftPlace = middleShown ? 0 : 80;
    // Kind 3 gives 80, -1, 160; kind 9 gives 0, 80, 160; kind 0 gives -1, -1, 160.
    return {look.left == B::Hidden ? -1 : leftPlace, middleShown ? 80 : -1, 160};
}

QStringList MessageLines(const QString& text)
{
    QString normal = text;
    // CR LF is replaced first; otherwise each of its CRs would become a second LF and add an empty
    // line. An empty text gives one empty line.
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return normal.split(QLatin1Char('\n'));
}

int MessageTextWidthLimit(int workAreaWidth, int borderThickness)
{
    // Mirrors the width sum of MessageBoxSize: a 1920 work area with border 4 gives 1920 - 16 - 48
    // - 8 = 1848, and text that wide makes the box exactly 1920 wide.
    return workAreaWidth - 4 * borderThickness - MessageTextPos.x() - 8;
}

namespace {

// The word cut in its middle until it fits.
QString wordWithin(const QFont& font, const QString& word, int maxWidth, qreal tabStop)
{
    const QFontMetricsF metrics(font);
    QString shown = word;
    // Each pass elides into the room left and remeasures with tabs expanded; the room shrinks by
    // one average character until the word fits or no room is left, and the last elided form is
    // kept.
    for (qreal room = maxWidth; room > 0 && lineWidth(font, shown, tabStop) > maxWidth; room -= metrics.averageCharWidth())
        shown = metrics.elidedText(word, Qt::ElideMiddle, room);
    return shown;
}

}  // namespace

QStringList MessageLinesWithin(const QFont& font, const QStringList& lines, int maxWidth)
{
    if (maxWidth <= 0)
        return lines;
    const qreal tabStop = MessageTabStop(font);
    QStringList shown;
    for (const QString& line : lines) {
        if (lineWidth(font, line, tabStop) <= maxWidth) {
            shown << line;
            continue;
        }
        QString current;
        for (const QString& word : line.split(QLatin1Char(' '))) {
            const QString fitted = wordWithin(font, word, maxWidth, tabStop);
            const QString longer = current.isEmpty() ? fitted : current + QLatin1Char(' ') + fitted;
            // Greedy filling: a word joins the current line when the joined line fits, otherwise
            // the line is emitted and the word starts the next. With limit 100, words of 60 and 50
            // joined by a 5-pixel blank make 115, so they go on two lines.
            if (current.isEmpty() || lineWidth(font, longer, tabStop) <= maxWidth) {
                current = longer;
            } else {
                shown << current;
                current = fitted;
            }
        }
        shown << current;
    }
    return shown;
}

qreal MessageTabStop(const QFont& font) { return 8 * QFontMetricsF(font).averageCharWidth(); }

QSize MessageTextSize(const QFont& font, const QStringList& lines)
{
    const qreal tabStop = MessageTabStop(font);
    qreal widest = 0;
    for (const QString& line : lines)
        widest = qMax(widest, lineWidth(font, line, tabStop));
    // At least one line height, even for an empty list; the width is rounded up.
    const int lineCount = int(qMax<qsizetype>(1, lines.size()));
    return {int(std::ceil(widest)), lineCount * QFontMetrics(font).height()};
}

QSize MessageBoxSize(const MessageLayoutInput& input)
{
    const int border = 4 * input.borderThickness;
    // Caption bar 23, thickness 4 and text 200 x 32 give 23 + 10 + 32 + 16 + 40 = 121 high and 16
    // + 200 + 48 + 8 = 272 wide; for kind 9 the width rises to 300.
    int height = input.captionBarHeight + MessageTextPos.y() + input.textSize.height() + border + 40;
    int width = border + input.textSize.width() + MessageTextPos.x() + 8;
    if (input.kind == MessageSaveChanges && width < MessageBoxSaveChangesMinWidth)
        width = MessageBoxSaveChangesMinWidth;
    return {qMax(width, MessageBoxMinWidth), qMax(height, MessageBoxMinHeight)};
}

QPoint MessageButtonStripPos(QSize clientSize)
{
    // The 292 x 80 design client puts the strip at 37, 50.
    return {clientSize.width() - MessageButtonStripSize.width(), clientSize.height() - MessageButtonStripSize.height()};
}

QPoint MessageBoxPlace(const QRect& workArea, const OwnerRect& owner, QSize boxSize)
{
    if (owner.height != 0)
        return PlaceOverOwner(workArea, owner, boxSize.width(), boxSize.height());
    return PlaceOnWorkArea(workArea, boxSize.width(), boxSize.height(), PlaceCenter, PlaceCenter);
}
