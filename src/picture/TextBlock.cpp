#include "picture/TextBlock.h"

#include "picture/LinePieces.h"
#include "picture/TextImageParams.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QTextOption>
#include <QtMath>

#include <algorithm>
#include <climits>
#include <cmath>

PrefixedLine resolvePrefixes(const QString& line)
{
    PrefixedLine out;
    if (!line.contains(QLatin1Char('&'))) {
        out.display = line;
        return out;
    }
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
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    lines.append(text.mid(start));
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

// A layout of some characters with their prefix underlines, laid out as one
// unwrapped line; its width is the line's natural width.
std::shared_ptr<QTextLayout> layOutPiece(const QString& characters, const std::vector<int>& underlined,
                                         const QFont& font, const QTextOption& option, qreal* width)
{
    auto layout = std::make_shared<QTextLayout>(characters, font);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    if (!underlined.empty()) {
        QList<QTextLayout::FormatRange> formats;
        for (int index : underlined) {
            QTextLayout::FormatRange range;
            range.start = index;
            range.length = 1;
            range.format.setFontUnderline(true);
            formats.append(range);
        }
        layout->setFormats(formats);
    }
    layout->beginLayout();
    QTextLine line = layout->createLine();
    *width = 0;
    if (line.isValid()) {
        line.setLineWidth(1e9);
        line.setPosition(QPointF(0, 0));
        *width = line.naturalTextWidth();
    }
    layout->endLayout();
    return layout;
}

// Text whose glyphs are taller than this many pixels is drawn as outlines by
// the toolkit rather than from its cache of rasterised glyphs.
constexpr int LargestCachedGlyphPixels = 64;

// The distinct font faces a laid-out piece takes its glyphs from (the font and
// any fallback font drawing characters it lacks).
std::vector<QRawFont> facesOf(const QTextLayout& layout)
{
    std::vector<QRawFont> faces;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        if (face.isValid() && std::find(faces.begin(), faces.end(), face) == faces.end())
            faces.push_back(face);
    }
    return faces;
}

// What identifies a piece: its characters and which of them are underlined.
QString pieceKey(const QString& characters, const std::vector<int>& underlined)
{
    QString key = characters;
    for (int index : underlined)
        key += QChar(0xFFFF) + QString::number(index);
    return key;
}

}  // namespace

TextBlock::TextBlock(const QString& text, const QFont& font, const TextBlock* previous)
    : m_font(font)
{
    const QFontMetrics metrics(font);
    m_lineHeight = metrics.height();

    // A picture drawn for screens of high density scales the painter up, and
    // its glyphs are drawn as outlines from a correspondingly smaller size.
    const bool outlines = QFontInfo(font).pixelSize() > LargestCachedGlyphPixels / MaxPictureScale;

    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(8.0 * metrics.averageCharWidth());
    const qreal tabStop = option.tabStopDistance();

    // The pieces the previous layout already made in this font.
    QHash<QString, Piece> earlier;
    if (previous && previous->m_font == font) {
        for (const Line& line : previous->m_lines)
            if (line.pieces.size() > 1)
                for (const Piece& piece : line.pieces)
                    earlier.insert(piece.key, piece);
    }

    QStringList lines = splitLines(text);
    bool drawsNothing = true;
    for (const QString& raw : lines) {
        PrefixedLine line = resolvePrefixes(raw);
        if (!line.display.isEmpty())
            drawsNothing = false;
        const std::vector<LinePiece> spans = linePieces(line.display);
        Line laidOut;
        if (spans.size() == 1) {
            Piece piece;
            piece.layout = layOutPiece(line.display, line.underlined, font, option, &piece.width);
            laidOut.width = qCeil(piece.width);
            // The layout's fixed-point widths overflow beyond about 2^25 pixels; such
            // a line cannot become a picture, but its true width must still show.
            if (qint64(line.display.size()) * metrics.maxWidth() > FixedPointSafeWidth)
                laidOut.width = int(std::min<qint64>(chunkedWidth(line.display, metrics, tabStop), INT_MAX / 2));
            if (outlines)
                piece.faces = facesOf(*piece.layout);
            laidOut.pieces.push_back(std::move(piece));
        } else {
            qreal x = 0;
            std::size_t nextUnderline = 0;
            for (const LinePiece& span : spans) {
                if (span.afterTab)
                    x = (std::floor(x / tabStop) + 1) * tabStop;
                std::vector<int> underlined;
                for (; nextUnderline < line.underlined.size() && line.underlined[nextUnderline] < span.start + span.length;
                     ++nextUnderline)
                    if (line.underlined[nextUnderline] >= span.start)
                        underlined.push_back(int(line.underlined[nextUnderline] - span.start));
                Piece piece;
                const QString characters = line.display.mid(span.start, span.length);
                piece.key = pieceKey(characters, underlined);
                piece.x = x;
                if (const auto found = earlier.constFind(piece.key); found != earlier.constEnd()) {
                    piece.layout = found->layout;
                    piece.width = found->width;
                    piece.faces = found->faces;
                } else {
                    piece.layout = layOutPiece(characters, underlined, font, option, &piece.width);
                    if (outlines)
                        piece.faces = facesOf(*piece.layout);
                    ++m_piecesLaidOut;
                }
                x += piece.width;
                laidOut.pieces.push_back(std::move(piece));
            }
            laidOut.width = int(std::min<qreal>(std::ceil(x), INT_MAX / 2));
        }
        m_lines.push_back(std::move(laidOut));
    }

    for (const Line& line : m_lines)
        for (const Piece& piece : line.pieces)
            for (const QRawFont& face : piece.faces)
                if (std::find(m_outlineFaces.begin(), m_outlineFaces.end(), face) == m_outlineFaces.end())
                    m_outlineFaces.push_back(face);

    if (drawsNothing && lines.size() == 1) {
        // Nothing to draw on a single line: the label keeps the size of one
        // space, measured as a line of one space is, so both give the same size.
        qreal spaceWidth = 0;
        layOutPiece(QStringLiteral(" "), {}, font, option, &spaceWidth);
        m_extent = QSize(qCeil(spaceWidth), m_lineHeight);
        return;
    }
    int widest = 0;
    for (const Line& line : m_lines)
        widest = qMax(widest, line.width);
    m_extent = QSize(widest, m_lineHeight * int(m_lines.size()));
}

void TextBlock::freshenOutlineFaces() const
{
    // The toolkit's FreeType engines share one face per font file within a
    // thread. Rasterising a glyph for the cache at a fraction of a pixel
    // leaves that sub-pixel shift set on the face, and glyphs later loaded
    // as outlines (large text) take the stray shift with them: the same
    // picture then came out with other edge pixels depending on what small
    // text the thread had drawn before. A new engine on a face sets the
    // face's transform afresh, so one is made, and dropped, for every face
    // right before the outlines are drawn.
    for (const QRawFont& face : m_outlineFaces) {
        QRawFont fresh = face;
        fresh.setPixelSize(face.pixelSize() + 1);
    }
}

void TextBlock::draw(QPainter& painter, int left, int right, int top, int alignment) const
{
    freshenOutlineFaces();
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
        for (const Piece& piece : line.pieces) {
            const qreal pieceLeft = x + piece.x;
            // Pieces of a long line outside the painted area are skipped too;
            // a glyph may reach a little beyond its advance, so keep a margin.
            const qreal margin = m_lineHeight;
            if (clipped && line.pieces.size() > 1
                && (pieceLeft - margin >= clip.right() + 1 || pieceLeft + piece.width + margin <= clip.left()))
                continue;
            piece.layout->draw(&painter, QPointF(pieceLeft, lineTop));
        }
    }
}
