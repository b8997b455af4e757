/*
 * Builds the fonts viewer's list in a QTextEdit, one block per family, and moves and selects among
 * those blocks. BuildFontList sizes each sample through SampleFont, which takes the wanted point
 * size or, for a family with only fixed sizes, a fixed pixel size from SamplePixelSize; it spaces
 * each line with FittingLineMargins and indents with ParagraphIndentPixels. Because every family
 * gets one block, followed by one empty block at the end, the block numbers that CaretLine,
 * ScrollLineToTop and SelectLine use are font indices, and PasteResult turns the empty last block
 * into -1.
 */
#include "viewers/FontList.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>

namespace {

// The gap between the longest name and the samples' column.
constexpr int TabGap = 8;

}  // namespace

int ParagraphIndentPixels(int value, qreal dotsPerInch)
{
    // Rounds twice: points to pixels, then that value scaled again. Example at 96 dpi, value 2:
    // 2.667 rounds to 3, and 3 × 96 / 72 = 4 pixels.
    const double points = std::nearbyint(double(value) * dotsPerInch / 72.0);  // halves to even
    return int(std::lround(points * dotsPerInch / 72.0));
}

LineMargins FittingLineMargins(LineRoom line, LineRoom ink, int gap, LineRoom least)
{
    // Example: line above 20, ink above 22, gap 2, least above 18: max(24, 18) - 20 = 4 pixels on
    // top. When the line already has the room, the margin is 0.
    return {qMax(0, qMax(ink.above + gap, least.above) - line.above),
            qMax(0, qMax(ink.below + gap, least.below) - line.below)};
}

int SamplePixelSize(int wantedPixels, bool scalable, const QList<int>& fixedPixelSizes)
{
    if (scalable || fixedPixelSizes.isEmpty())
        return wantedPixels;
    // Example: wanted 32 with sizes {10, 13, 40} gives 13; wanted 8 finds none at or below it,
    // best stays -1, and the smallest, 10, is returned.
    int best = -1;
    int smallest = fixedPixelSizes.first();
    for (int size : fixedPixelSizes) {
        smallest = qMin(smallest, size);
        if (size <= wantedPixels)
            best = qMax(best, size);
    }
    return best > 0 ? best : smallest;
}

namespace {

// The fixed sizes of a bitmap-only family in pixels on this screen.
QList<int> FixedPixelSizes(const QString& family, qreal dotsPerInch)
{
    QList<int> sizes;
    for (int points : QFontDatabase::pointSizes(family))
        sizes.append(int(std::lround(points * dotsPerInch / 72.0)));
    return sizes;
}

QFont SampleFont(const QString& family, qreal dotsPerInch)
{
    QFont font(family);
    // A scalable family, or a bitmap family that lists no sizes, gets the plain point size.
    const QList<int> fixed = QFontDatabase::isScalable(family) ? QList<int>() : FixedPixelSizes(family, dotsPerInch);
    if (fixed.isEmpty()) {
        font.setPointSize(FontSamplePoints);
    } else {
        // At 96 dpi, 24 points are 32 pixels.
        const int wanted = int(std::lround(FontSamplePoints * dotsPerInch / 72.0));
        font.setPixelSize(SamplePixelSize(wanted, false, fixed));
    }
    return font;
}

}  // namespace

void BuildFontList(QTextEdit* view, const QStringList& fonts, const FontNameStyle& nameStyle,
                   const QString& longestName, const QColor& sampleColor)
{
    view->clear();
    view->setAcceptRichText(true);
    QTextDocument* document = view->document();
    // One horizontal dpi serves both the indents and the bitmap sample sizes.
    const qreal dpi = view->logicalDpiX();

    QTextCharFormat nameFormat;
    nameFormat.setFont(nameStyle.font);
    nameFormat.setForeground(nameStyle.color);

    // The samples start in one column after the widest name as it is written.
    const int tab = QFontMetrics(nameStyle.font, view).horizontalAdvance(longestName) + TabGap;
    QTextBlockFormat paragraph;
    const int indent = ParagraphIndentPixels(2, dpi);
    paragraph.setLeftMargin(indent);
    paragraph.setRightMargin(indent);
    // The second stop is the widest name plus the indent, so all samples line up.
    paragraph.setTabPositions({QTextOption::Tab(0, QTextOption::LeftTab), QTextOption::Tab(tab + indent, QTextOption::LeftTab)});
    paragraph.setAlignment(Qt::AlignLeft);

    QTextCharFormat sampleFormat;
    sampleFormat.setForeground(sampleColor);

    const QFontMetrics nameMetrics(nameStyle.font, view);
    QFont ordinary = nameStyle.font;
    // The name face at 24 points gives the least room every line keeps.
    ordinary.setPointSize(FontSamplePoints);
    const QFontMetrics ordinaryMetrics(ordinary, view);
    const LineRoom least{ordinaryMetrics.ascent(), ordinaryMetrics.descent()};
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.setBlockFormat(paragraph);
    for (const QString& family : fonts) {
        const QFont sample = SampleFont(family, dpi);
        sampleFormat.setFontFamilies({family});
        // The format is reused across families, so the size property that is not used is cleared;
        // otherwise the previous family's size would stay on it.
        if (sample.pixelSize() > 0) {
            sampleFormat.setProperty(QTextFormat::FontPointSize, QVariant());
            sampleFormat.setProperty(QTextFormat::FontPixelSize, sample.pixelSize());
        } else {
            sampleFormat.setProperty(QTextFormat::FontPixelSize, QVariant());
            sampleFormat.setFontPointSize(FontSamplePoints);
        }
        const QFontMetrics sampleMetrics(sample, view);
        // The ink rectangle's top is negative above the baseline, hence the negation below.
        const QRect nameInk = nameMetrics.tightBoundingRect(family);
        const QRect sampleInk = sampleMetrics.tightBoundingRect(FontSampleText);
        const LineMargins margins = FittingLineMargins(
            {qMax(nameMetrics.ascent(), sampleMetrics.ascent()), qMax(nameMetrics.descent(), sampleMetrics.descent())},
            {qMax(-nameInk.top(), -sampleInk.top()), qMax(nameInk.bottom(), sampleInk.bottom())}, FontListInkGap, least);
        QTextBlockFormat line = paragraph;
        line.setTopMargin(margins.top);
        line.setBottomMargin(margins.bottom);
        cursor.setBlockFormat(line);
        cursor.insertText(family + QLatin1Char('\t'), nameFormat);
        cursor.insertText(FontSampleText, sampleFormat);
        // The new block takes the plain paragraph format, so after the last family one empty block
        // remains with no extra margins.
        cursor.insertBlock(paragraph, nameFormat);
    }
    cursor.endEditBlock();
}

// Without a tab, the whole line is returned.
QString FontNameOfLine(const QString& lineText) { return lineText.section(QLatin1Char('\t'), 0, 0); }

int PasteResult(int line, int fontCount) { return line >= 0 && line < fontCount ? line : -1; }

int CaretLine(const QTextEdit* view)
{
    // With a selection, the line where the selection begins, not where the cursor is.
    const QTextBlock block = view->document()->findBlock(view->textCursor().selectionStart());
    return block.isValid() ? block.blockNumber() : -1;
}

void ScrollLineToTop(QTextEdit* view, int n)
{
    QTextDocument* document = view->document();
    QTextCursor cursor(document);
    // The view first goes to the last line; it then scrolls up only as far as line n needs, which
    // leaves n at the top. An invalid n stays at the last line.
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::StartOfBlock);
    view->setTextCursor(cursor);
    view->ensureCursorVisible();
    const QTextBlock line = document->findBlockByNumber(n);
    if (line.isValid()) {
        cursor.setPosition(line.position());
        view->setTextCursor(cursor);
        view->ensureCursorVisible();
    }
    view->setFocus();
}

void SelectLine(QTextEdit* view, int n)
{
    const int last = view->document()->blockCount() - 1;
    // qMax guards the bound when the document reports no lines.
    n = qBound(0, n, qMax(0, last));
    ScrollLineToTop(view, n);
    const QTextBlock line = view->document()->findBlockByNumber(n);
    QTextCursor cursor(line);
    // A block's length counts its separator, so the selection ends before the separator.
    cursor.setPosition(line.position() + line.length() - 1, QTextCursor::KeepAnchor);
    view->setTextCursor(cursor);
}

QSize FontsViewerStartSize(QSize measuredWord)
{
    // Example: a word of 100 × 20 gives 132 × 92.
    return QSize(measuredWord.width() + 32, 3 * measuredWord.height() + 32);
}

QRect FontsViewerPlace(const QRect& workArea, int mainWindowWidth)
{
    // Example: a work area of 1920 × 1040 and a main window 600 wide give 1320 × 1040 at (0, 0).
    const QSize size = QSize(workArea.width() - mainWindowWidth, workArea.height()).expandedTo(FontsViewerMinimumSize);
    return QRect(QPoint(0, 0), size);
}
