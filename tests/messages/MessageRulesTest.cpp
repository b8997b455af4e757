// The message box's rules without a window: line breaks, tab expansion, the
// size arithmetic, the button places and where the box opens.

#include "kit/VornMessageRules.h"

#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

QFont messageFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(16);
    return font;
}

TEST(MessageRulesTest, LineBreaksAreCrLfOrCrLf)
{
    struct Case {
        QString text;
        QStringList lines;
    };
    const Case cases[] = {
        {QStringLiteral("one"), {QStringLiteral("one")}},
        {QStringLiteral("a\rb\nc\r\nd"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}},
        // CR LF is one break, LF CR two.
        {QStringLiteral("a\n\rb"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {QStringLiteral("Exception\r\n\r\nPlease"), {QStringLiteral("Exception"), QString(), QStringLiteral("Please")}},
        // A trailing break starts a last, empty line.
        {QStringLiteral("save?\r"), {QStringLiteral("save?"), QString()}},
        {QString(), {QString()}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageLines(c.text), c.lines) << c.text.toStdString();
}

TEST(MessageRulesTest, TextSizeExpandsTabsToEightCharacterStops)
{
    const QFont font = messageFont();
    const QFontMetrics metrics(font);
    const qreal stop = MessageTabStop(font);
    EXPECT_DOUBLE_EQ(stop, 8 * QFontMetricsF(font).averageCharWidth());

    // A leading tab puts the word at the first stop; text shorter than a stop
    // followed by a tab also reaches it.
    const int word = metrics.horizontalAdvance(QStringLiteral("and"));
    const QSize tabbed = MessageTextSize(font, {QStringLiteral("\tand")});
    EXPECT_NEAR(tabbed.width(), stop + word, 2);
    const QSize shortThenTab = MessageTextSize(font, {QStringLiteral("ab\tand")});
    EXPECT_NEAR(shortThenTab.width(), stop + word, 2);
    const QSize twoTabs = MessageTextSize(font, {QStringLiteral("\t\tand")});
    EXPECT_NEAR(twoTabs.width(), 2 * stop + word, 2);

    // The widest line decides the width; every line adds one line height.
    const QSize three = MessageTextSize(font, {QStringLiteral("a"), QStringLiteral("a much longer line"), QString()});
    EXPECT_NEAR(three.width(), metrics.horizontalAdvance(QStringLiteral("a much longer line")), 2);
    EXPECT_EQ(three.height(), 3 * metrics.height());
}

TEST(MessageRulesTest, LinesKeepWithinTheWidthTheWorkAreaLeaves)
{
    const QFont font = messageFont();
    const int limit = MessageTextWidthLimit(400, 1);
    EXPECT_EQ(limit, 400 - 4 - 48 - 8);

    const QString name = QStringLiteral("/pics/") + QString(200, QLatin1Char('x')) + QStringLiteral("-PNG.glm");
    struct Case {
        const char* why;
        QStringList lines;
        int shownLines;
    };
    const Case cases[] = {
        {"short lines stay as they are", {QStringLiteral("Done"), QString(), QStringLiteral("\tand")}, 3},
        {"a long sentence breaks at blanks", {QStringLiteral("word ").repeated(60).trimmed()}, -1},
        {"a long name is cut in its middle", {name}, 1},
        {"a name inside a sentence", {QStringLiteral("Cannot write the file ") + name + QStringLiteral(": too long")}, -1},
    };
    for (const Case& c : cases) {
        const QStringList shown = MessageLinesWithin(font, c.lines, limit);
        if (c.shownLines > 0)
            EXPECT_EQ(shown.size(), c.shownLines) << c.why;
        else
            EXPECT_GT(shown.size(), c.lines.size()) << c.why;
        EXPECT_LE(MessageTextSize(font, shown).width(), limit) << c.why;
        // Nothing but the cut middles of long words goes missing.
        if (!shown.join(QString()).contains(QChar(0x2026))) {
            EXPECT_EQ(shown.join(QString()).remove(QLatin1Char(' ')), c.lines.join(QString()).remove(QLatin1Char(' ')))
                << c.why;
        }
    }
    const QStringList cut = MessageLinesWithin(font, {name}, limit);
    EXPECT_TRUE(cut.value(0).startsWith(QStringLiteral("/pics/xx")));
    EXPECT_TRUE(cut.value(0).endsWith(QStringLiteral("x-PNG.glm")));
    EXPECT_EQ(MessageLinesWithin(font, {name}, 0), QStringList{name});  // no limit
}

TEST(MessageRulesTest, BoxSizeFollowsTheTextAboveTheMinimum)
{
    struct Case {
        int kind;
        QSize text;
        QSize box;
    };
    // Caption bar 24, border 1: height = 24 + 10 + text + 4 + 40, width = 4 + text + 48 + 8.
    const Case cases[] = {
        {0, {100, 19}, {218, 114}},   // short text: the minimum both ways
        {9, {100, 19}, {300, 114}},   // kind 9 is never below 300 wide
        {3, {100, 19}, {218, 114}},   // ... other kinds are
        {0, {240, 19}, {300, 114}},   // width grows with the text
        {9, {400, 19}, {460, 114}},   // kind 9 grows past 300 as well
        {0, {100, 57}, {218, 135}},   // three lines: taller
        {0, {3000, 19}, {3060, 114}}, // no maximum
    };
    for (const Case& c : cases) {
        MessageLayoutInput input;
        input.kind = c.kind;
        input.captionBarHeight = 24;
        input.borderThickness = 1;
        input.textSize = c.text;
        EXPECT_EQ(MessageBoxSize(input), c.box) << "kind " << c.kind << " text " << c.text.width() << "x"
                                                << c.text.height();
    }
}

TEST(MessageRulesTest, ButtonsSitAtEightyAndOneSixtyUnlessKindNine)
{
    for (int kind = 0; kind < MessageKindCount; ++kind) {
        const MessageButtonPlaces places = MessageButtonPlacesOf(kind);
        const MessageKindLook look = MessageKindLookOf(kind);
        EXPECT_EQ(places.right, 160) << kind;
        if (kind == MessageSaveChanges) {
            EXPECT_EQ(places.left, 0);
            EXPECT_EQ(places.middle, 80);
        } else {
            EXPECT_EQ(places.middle, -1) << kind;
            EXPECT_EQ(places.left, look.left == MessageButtonText::Hidden ? -1 : 80) << kind;
        }
    }
    // The strip's bottom-right corner is the client area's, even past its left edge.
    EXPECT_EQ(MessageButtonStripPos(QSize(300, 90)), QPoint(45, 60));
    EXPECT_EQ(MessageButtonStripPos(QSize(218, 90)), QPoint(-37, 60));
}

TEST(MessageRulesTest, OpensOverAnOwnerItFitsOverElseOnTheWorkArea)
{
    const QRect workArea(0, 0, 1024, 768);
    const QSize box(218, 114);
    const QPoint centred((1024 - 218) / 2, (768 - 114) / 2);
    struct Case {
        OwnerRect owner;
        QPoint place;
    };
    const Case cases[] = {
        {{100, 50, 400, 600}, {100 + (600 - 218) / 2, 50 + (400 - 114) / 2}},
        {{0, 0, 0, 600}, centred},            // height 0: no owner
        {{100, 50, 100, 600}, centred},       // owner lower than the box
        {{100, 50, 400, 200}, centred},       // owner narrower than the box
        {{-300, 600, 400, 600}, {-300 + 191, 600 + 143}},  // an owner off the screen takes the box along
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageBoxPlace(workArea, c.owner, box), c.place) << c.owner.left << "," << c.owner.top;
    // A box wider than the work area starts at its left edge.
    EXPECT_EQ(MessageBoxPlace(workArea, {}, QSize(1500, 114)).x(), 0);
}

}  // namespace
