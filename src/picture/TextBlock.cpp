#include "picture/TextBlock.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>
#include <QtMath>

#include <algorithm>
#include <climits>
#include <cmath>

PrefixedLine resolvePrefixes(const QString& line)
{
    PrefixedLine out;
    out.display.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c != QLatin1Char('&')) {
            out.display.append(c);
            continue;
        }
        if (i + 1 >= line.size())
            break;  // a lone "&" at the end of a line draws nothing
        const QChar next = line.at(++i);
        if (next != QLatin1Char('&'))
            out.underlined.push_back(int(out.display.size()));
        out.display.append(next);
    }
    return out;
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(current);
            current.clear();
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            current.append(c);
        }
    }
    lines.append(current);
    return lines;
}

namespace {

constexpr qint64 FixedPointSafeWidth = qint64(1) << 24;

// Width of a very long line measured piece by piece (kerning across the
// pieces is ignored; it cannot matter at this length).
qint64 chunkedWidth(const QString& line, const QFontMetrics& metrics, qreal tabStop)
{
    constexpr qsizetype Piece = 1024;
    qreal width = 0;
    qsizetype start = 0;
    while (start < line.size()) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'), start);
        const qsizetype end = tab < 0 ? line.size() : tab;
        for (qsizetype i = start; i < end; i += Piece)
            width += metrics.horizontalAdvance(line.mid(i, std::min(Piece, end - i)));
        if (tab < 0)
            break;
        width = (std::floor(width / tabStop) + 1) * tabStop;
        start = tab + 1;
    }
    return qint64(std::ceil(width));
}

}  // namespace

TextBlock::TextBlock(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    m_lineHeight = metrics.height();

    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(8.0 * metrics.averageCharWidth());

    QStringList lines = splitLines(text);
    bool drawsNothing = true;
    for (const QString& raw : lines) {
        PrefixedLine line = resolvePrefixes(raw);
        if (!line.display.isEmpty())
            drawsNothing = false;
        auto layout = std::make_unique<QTextLayout>(line.display, font);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        if (!line.underlined.empty()) {
            QList<QTextLayout::FormatRange> formats;
            for (int index : line.underlined) {
                QTextLayout::FormatRange range;
                range.start = index;
                range.length = 1;
                range.format.setFontUnderline(true);
                formats.append(range);
            }
            layout->setFormats(formats);
        }
        layout->beginLayout();
        QTextLine textLine = layout->createLine();
        int width = 0;
        if (textLine.isValid()) {
            textLine.setLineWidth(1e9);
            textLine.setPosition(QPointF(0, 0));
            width = qCeil(textLine.naturalTextWidth());
        }
        // The layout's fixed-point widths overflow beyond about 2^25 pixels; such
        // a line cannot become a picture, but its true width must still show.
        if (qint64(line.display.size()) * metrics.maxWidth() > FixedPointSafeWidth)
            width = int(std::min<qint64>(chunkedWidth(line.display, metrics, option.tabStopDistance()), INT_MAX / 2));
        layout->endLayout();
        m_lines.push_back({std::move(layout), width});
    }

    if (drawsNothing && lines.size() == 1) {
        // Nothing to draw on a single line: the label keeps the size of one space.
        m_extent = QSize(metrics.horizontalAdvance(QLatin1Char(' ')), m_lineHeight);
        return;
    }
    int widest = 0;
    for (const Line& line : m_lines)
        widest = qMax(widest, line.width);
    m_extent = QSize(widest, m_lineHeight * int(m_lines.size()));
}

void TextBlock::draw(QPainter& painter, int left, int right, int top, int alignment) const
{
    const QRect clip = painter.clipBoundingRect().toAlignedRect();
    const bool clipped = painter.hasClipping();
    int y = top;
    for (const Line& line : m_lines) {
        const int lineTop = y;
        y += m_lineHeight;
        if (clipped && (lineTop >= clip.bottom() + 1 || lineTop + m_lineHeight <= clip.top()))
            continue;  // far outside what is painted: skip the glyph work
        int x = left;
        if (alignment == 1)
            x = right - line.width;
        else if (alignment == 2)
            x = left + (right - left - line.width) / 2;
        line.layout->draw(&painter, QPointF(x, lineTop));
    }
}
