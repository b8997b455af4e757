/*
 * Cuts a long line of the picture text into pieces, each a start, a length and whether a tab came
 * just before it. Short lines, and lines with right-to-left characters, stay whole. Elsewhere a
 * piece ends at a tab, after a space near PieceLength, or at a hard cut between whole characters.
 */
#include "picture/LinePieces.h"


namespace {

bool hasRightToLeft(const QString& line)
{
    for (const QChar c : line) {
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
            return true;
        default:
            break;
        }
    }
    return false;
}

}  // namespace

std::vector<LinePiece> linePieces(const QString& line)
{
    const qsizetype size = line.size();
    // A line shorter than LongLineLength, or holding any right-to-left character, comes back as
    // one piece covering all of it.
    if (size < LongLineLength || hasRightToLeft(line))
        return {{0, size, false}};

    std::vector<LinePiece> pieces;
    qsizetype start = 0;
    bool afterTab = false;
    while (true) {
        const qsizetype full = start + PieceLength;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'), start);
        if (tab >= 0 && tab < full) {
            pieces.push_back({start, tab - start, afterTab});
            // The tab itself belongs to no piece; the next piece records that it followed one.
            start = tab + 1;
            afterTab = true;
            continue;
        }
        if (full >= size) {
            pieces.push_back({start, size - start, afterTab});
            break;
        }
        qsizetype end = -1;
        const qsizetype limit = std::min(size, full + PieceLength);
        // The search for a space starts one before the full length and runs up to PieceLength
        // further. A found space stays at the end of the piece, so a piece ending at a space is at
        // most twice PieceLength long.
        for (qsizetype i = full - 1; i < limit; ++i) {
            if (line.at(i) == QLatin1Char('\t'))
                break;  // the tab ends the piece
            if (line.at(i) == QLatin1Char(' ')) {
                end = i + 1;
                break;
            }
        }
        if (end < 0) {
            const qsizetype beforeTab = line.indexOf(QLatin1Char('\t'), full);
            if (beforeTab >= 0 && beforeTab < limit) {
                end = beforeTab;
            } else {
                // Between whole characters: not inside a surrogate pair, not
                // before a combining mark.
                end = full;
                while (end < size && (line.at(end).isLowSurrogate() || line.at(end).isMark()))
                    ++end;
            }
        }
        pieces.push_back({start, end - start, afterTab});
        afterTab = false;
        start = end;
        if (start >= size)
            break;
    }
    return pieces;
}
