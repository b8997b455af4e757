#pragma once
// A very long line (a pasted text of many thousand characters on one line) is
// laid out in pieces of a few hundred characters: a change at one place of the
// line then lays out again only the piece it falls into, and drawing skips the
// pieces outside the painted area, so typing after such a paste does not lag.
// Shorter lines, and lines with right-to-left text (whose visual order only a
// whole-line layout gets right), stay one piece.

#include <QString>

#include <vector>

struct LinePiece {
    qsizetype start = 0;
    qsizetype length = 0;
    // A tab stands between this piece and the previous one: the piece starts
    // at the next tab stop.
    bool afterTab = false;
};

inline constexpr qsizetype LongLineLength = 4096;
inline constexpr qsizetype PieceLength = 256;

// The pieces of a line, in order, covering every character but the tabs
// between them. A piece ends after a blank once it is PieceLength long, or
// before a tab; where no blank comes within another PieceLength characters,
// it ends between two whole characters.
std::vector<LinePiece> linePieces(const QString& line);
