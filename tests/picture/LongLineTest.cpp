// A very long line is laid out in pieces: how it is cut, that typing lays out
// only the piece that changed, and that it measures and draws as one line.

#include "picture/LinePieces.h"
#include "picture/PreviewLabel.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QString words(qsizetype length)
{
    const QString phrase = QStringLiteral("Glimmerset picture 0123456789 text line ");
    return phrase.repeated(length / phrase.size() + 1).left(length);
}

// The pieces put together again, with the tabs between them.
QString rejoined(const QString& line, const std::vector<LinePiece>& pieces)
{
    QString text;
    for (const LinePiece& piece : pieces) {
        if (piece.afterTab)
            text += QLatin1Char('\t');
        text += line.mid(piece.start, piece.length);
    }
    return text;
}

TEST(LinePieces, ShortLinesAndRightToLeftLinesStayWhole)
{
    for (const QString& line : {QString(), words(10), words(LongLineLength - 1),
                                QString(LongLineLength * 2, QChar(0x05D0))}) {
        const auto pieces = linePieces(line);
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_EQ(pieces[0].start, 0);
        EXPECT_EQ(pieces[0].length, line.size());
    }
}

TEST(LinePieces, LongLinesAreCutAfterBlanksAndAtTabs)
{
    QString line = words(20000);
    line[5000] = QLatin1Char('\t');
    line[5001] = QLatin1Char('\t');
    const auto pieces = linePieces(line);
    ASSERT_GT(pieces.size(), 20000u / (2 * PieceLength));
    EXPECT_EQ(rejoined(line, pieces), line);
    int tabs = 0;
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        const LinePiece& piece = pieces[i];
        const qsizetype end = piece.start + piece.length;
        tabs += pieces[i + 1].afterTab;
        if (pieces[i + 1].afterTab)
            EXPECT_EQ(line.at(end), QLatin1Char('\t'));
        else
            EXPECT_EQ(line.at(end - 1), QLatin1Char(' ')) << i;
        EXPECT_LE(piece.length, 2 * PieceLength);
    }
    EXPECT_EQ(tabs, 2);
}

TEST(LinePieces, WithoutBlanksTheCutFallsBetweenWholeCharacters)
{
    // A character outside the basic plane (two code units) and a letter with a combining accent.
    const QString pair = QString::fromUcs4(U"\U0001D49C");
    const QString accented = QStringLiteral("e\u0301");
    for (const QString& unit : {pair, accented, QStringLiteral("x")}) {
        const QString line = unit.repeated(LongLineLength);
        const auto pieces = linePieces(line);
        ASSERT_GT(pieces.size(), 1u);
        EXPECT_EQ(rejoined(line, pieces), line);
        for (const LinePiece& piece : pieces)
            EXPECT_EQ(piece.start % unit.size(), 0) << "cut inside a character";
    }
}

TEST(LongLine, TypingLaysOutOnlyThePieceThatChanged)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(29);
    const QString pasted = words(100000);
    const TextBlock first(pasted, font);
    const int pieces = first.piecesLaidOut();
    ASSERT_GT(pieces, 100);

    const TextBlock typed(pasted + QLatin1Char('x'), font, &first);
    EXPECT_EQ(typed.piecesLaidOut(), 1);
    EXPECT_GE(typed.extent().width(), first.extent().width());

    // A new line typed after the paste: nothing of the long line is laid out again.
    const TextBlock nextLine(pasted + QStringLiteral("x\r\nmore"), font, &typed);
    EXPECT_EQ(nextLine.piecesLaidOut(), 0);
    // Another font lays everything out again.
    QFont bold = font;
    bold.setBold(true);
    EXPECT_EQ(TextBlock(pasted, bold, &first).piecesLaidOut(), pieces);
}

TEST(LongLine, MeasuresAndDrawsAsTheSameTextOnOneLayout)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(29);
    // Long enough to be cut in pieces, short enough for one layout to serve as the reference.
    const QString line = words(LongLineLength + 600) + QStringLiteral("\tend &x");
    const TextBlock pieces(line, font);
    ASSERT_GT(pieces.piecesLaidOut(), 1);

    QTextLayout whole(resolvePrefixes(line).display, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(8.0 * QFontMetrics(font).averageCharWidth());
    whole.setTextOption(option);
    whole.beginLayout();
    QTextLine one = whole.createLine();
    one.setLineWidth(1e9);
    whole.endLayout();
    EXPECT_NEAR(pieces.extent().width(), one.naturalTextWidth(), 2.0);

    // The start of the line, as the preview shows it, is drawn as one layout draws it.
    const QSize shown(800, pieces.extent().height());
    QImage drawn(shown, QImage::Format_RGB32);
    QImage reference(shown, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    reference.fill(Qt::white);
    {
        QPainter painter(&drawn);
        painter.setClipRect(drawn.rect());
        pieces.draw(painter, 1, pieces.extent().width() + 1, 0, 0);
        QPainter other(&reference);
        whole.draw(&other, QPointF(1, 0));
    }
    EXPECT_EQ(drawn, reference);
}

}  // namespace
