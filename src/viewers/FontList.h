#pragma once
// The fonts viewer's list: one line per font of the main window's font list,
// the font's name in the name style, a tab, then a sample in the font itself;
// and the helpers that select a line, bring it to the top and tell which line
// holds the caret. Line i of the list is font i.

#include <QColor>
#include <QList>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QTextEdit;

// The sample each line shows: three blanks between the groups, six Cyrillic
// letters at the end.
inline const QString FontSampleText = QStringLiteral("Aa Bb Cc Dd Ee Ff   0123456789   абвгде");
inline constexpr int FontSamplePoints = 24;

// How the names are written: the name style's face, one point larger, and colour.
struct FontNameStyle {
    QFont font;
    QColor color;
};

// How far something reaches above and below a line's baseline, in pixels.
struct LineRoom {
    int above = 0;
    int below = 0;
};
struct LineMargins {
    int top = 0;
    int bottom = 0;
};
// The margins a list line gets. Its ascent and descent (`line`) come from
// the fonts' own metrics, which some families understate (ink above the
// ascent); the margins make room for the line's `ink` plus `gap` pixels, and
// for at least `least`, the room of a line of ordinary 24-point type, so
// that a family drawn small (a bitmap-only one) does not crowd its
// neighbours' names.
LineMargins FittingLineMargins(LineRoom line, LineRoom ink, int gap, LineRoom least);
inline constexpr int FontListInkGap = 2;

// The pixel size a sample is drawn at: the wanted size for a scalable
// family; for one that has only fixed sizes, the largest of them not above
// the wanted size (the smallest when all are larger), so the sample is as
// large as the family can draw it and the metrics match what is drawn.
int SamplePixelSize(int wantedPixels, bool scalable, const QList<int>& fixedPixelSizes);

// Builds the list into the view, replacing what it held. The samples' colour
// is `sampleColor`; the tab stop follows the widest of the names.
void BuildFontList(QTextEdit* view, const QStringList& fonts, const FontNameStyle& nameStyle,
                   const QString& longestName, const QColor& sampleColor);

// The paragraph indents of the list in pixels: a value in points scaled by
// the screen's pixels per inch / 72, rounded half to even.
int ParagraphIndentPixels(int value, qreal dotsPerInch);

// The font name written on a line: its text up to the first tab.
QString FontNameOfLine(const QString& lineText);

// The line's number when it names a font of the list, else -1: the line after
// the last font is empty and names none.
int PasteResult(int line, int fontCount);

// The view's line that holds the start of its selection.
int CaretLine(const QTextEdit* view);
// Shows line n at the top of the view (when enough lines follow it) and gives
// the view the focus.
void ScrollLineToTop(QTextEdit* view, int n);
// Clamps n to the lines of the view, brings it to the top and selects it whole.
void SelectLine(QTextEdit* view, int n);

// The viewer's first, small size: three lines of the busy text.
QSize FontsViewerStartSize(QSize measuredWord);
// Where the built viewer goes: the work area's full height at the screen's
// left edge, as wide as the work area less the main window, never below the
// viewer's smallest size.
QRect FontsViewerPlace(const QRect& workArea, int mainWindowWidth);
inline constexpr QSize FontsViewerMinimumSize{282, 123};
