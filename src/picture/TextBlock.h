#pragma once
// The picture text laid out the way the label draws it: lines split at line
// breaks (no word wrap), "&" prefix characters ("&x" underlines x, "&&" is one
// "&"), tabs expanded to stops of eight average character widths, lines stacked
// at the font's line height.

#include <QFont>
#include <QRawFont>
#include <QSize>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <vector>

class QPainter;

// One line with its prefix characters resolved.
struct PrefixedLine {
    QString display;              // the characters drawn
    std::vector<int> underlined;  // indices into display marked by a prefix "&"
};

// Resolves the prefix characters of one line.
PrefixedLine resolvePrefixes(const QString& line);

// Splits a text into lines at CR LF, CR or LF.
QStringList splitLines(const QString& text);

class TextBlock {
public:
    TextBlock() = default;
    // Lays the text out. The pieces of long lines that `previous` (the block
    // of the text before the latest change) has already laid out in the same
    // font are taken over from it rather than laid out again.
    TextBlock(const QString& text, const QFont& font, const TextBlock* previous = nullptr);

    // Width of the widest line and height of all lines. An empty text, and a
    // text that draws nothing but is a single "&", measure as one space.
    QSize extent() const { return m_extent; }
    int lineHeight() const { return m_lineHeight; }
    int lineCount() const { return int(m_lines.size()); }
    int lineWidth(int index) const { return m_lines[std::size_t(index)].width; }

    // How many pieces of long lines this block laid out itself; the others it
    // took over from the block it was given as previous.
    int piecesLaidOut() const { return m_piecesLaidOut; }

    // Draws every line in the pen colour, the first line's top at top, each
    // line placed in [left, right) by the alignment code (0 left, 1 right, 2 centre).
    void draw(QPainter& painter, int left, int right, int top, int alignment) const;

private:
    // Part of a line, laid out on its own; a line of usual length is one piece.
    struct Piece {
        std::shared_ptr<const QTextLayout> layout;
        QString key;     // its characters and underlines, to find it again
        qreal x = 0;     // where it starts in its line
        qreal width = 0;
        // The font faces its glyphs come from, kept only when the font is
        // drawn as outlines (see freshenOutlineFaces).
        std::vector<QRawFont> faces;
    };
    struct Line {
        std::vector<Piece> pieces;
        int width = 0;
    };
    // Puts the faces of the glyphs drawn as outlines back into a known state
    // before drawing; see the definition for why.
    void freshenOutlineFaces() const;

    std::vector<Line> m_lines;
    std::vector<QRawFont> m_outlineFaces;
    QSize m_extent;
    int m_lineHeight = 0;
    int m_piecesLaidOut = 0;
    QFont m_font;
};
