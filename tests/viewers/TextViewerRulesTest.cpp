// The text viewer's rules: placement, dialog units, decoding and line
// splitting of a file, and the path line.

#include "localisation/CodePage1251.h"
#include "viewers/TextViewerRules.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

TEST(TextViewerRect, TakesTheRoomUnderTheMainWindowWhenThereIsEnough)
{
    const QRect work(0, 0, 1600, 1000);
    // 1000 - 700 = 300 > 221: as high as the room, at the top-right corner.
    EXPECT_EQ(textViewerRect(work, QSize(470, 700)), QRect(1600 - 470, 0, 470, 300));
    // 1000 - 778 = 222: still more than 221.
    EXPECT_EQ(textViewerRect(work, QSize(470, 778)).height(), 222);
    // 1000 - 779 = 221: not more; design height, centred on the work area.
    EXPECT_EQ(textViewerRect(work, QSize(470, 779)), QRect((1600 - 470) / 2, (1000 - 333) / 2, 470, 333));
    // Always as wide as the main window.
    EXPECT_EQ(textViewerRect(QRect(0, 0, 800, 600), QSize(466, 500)).width(), 466);
}

TEST(DialogUnits, QuarterOfTheAverageCharacterWidth)
{
    EXPECT_EQ(dialogUnitsToPixels(15, 4), 15);
    EXPECT_EQ(dialogUnitsToPixels(50, 6), 75);
    EXPECT_EQ(dialogUnitsToPixels(110, 7), 193);  // 192.5 rounds up
    EXPECT_EQ(dialogUnitsToPixels(15, 5), 19);    // 18.75
    EXPECT_EQ(dialogUnitsToPixels(0, 9), 0);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    const int letters = QFontMetrics(font).horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const int average = (letters / 26 + 1) / 2;
    EXPECT_EQ(averageCharWidth(font), average);
    EXPECT_EQ(viewerTabStopPixels(font),
              (QList<qreal>{qreal(dialogUnitsToPixels(15, average)), qreal(dialogUnitsToPixels(50, average)),
                            qreal(dialogUnitsToPixels(110, average))}));
}

TEST(ViewerLines, EveryLineEndCountsAndTheLastEndAddsNoLine)
{
    const struct {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\nc", {"a", "b", "c"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},  // LF then CR: two ends
        {"\r\n", {""}},
        {"\t\tTitle:\tvalue\r\n", {"\t\tTitle:\tvalue"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitViewerLines(QString::fromLatin1(c.text)), c.lines) << c.text;
}

TEST(ViewerLines, LongLinesGoOnOverTheFollowingLines)
{
    const QString longLine(2 * MaxViewerLineLength + 5, QChar(u'x'));
    const QStringList lines = splitViewerLines(longLine + QStringLiteral("\nend"));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].size(), MaxViewerLineLength);
    EXPECT_EQ(lines[1].size(), MaxViewerLineLength);
    EXPECT_EQ(lines[2].size(), 5);
    EXPECT_EQ(lines[3], QStringLiteral("end"));
}

// What the viewer shows says where it shows less than the file: a cut file
// ends at its last whole line with a line saying so, and a split line is
// followed by a line saying it goes on; a 20 000-character line stays whole.
TEST(ViewerLines, ACutFileOrASplitLineIsSaidInALineOfItsOwn)
{
    const QString cut = QStringLiteral("[The file is cut here: only its first %1 of %2 bytes are shown.]");
    const QString goesOn = QStringLiteral("[The line above is longer than 100000 characters and goes on below.]");
    struct Case {
        QByteArray bytes;
        bool truncated;
        qint64 fileSize;
        QStringList lines;
    } cases[] = {
        {"one\r\ntwo\r\n", false, 10, {QStringLiteral("one"), QStringLiteral("two")}},
        {"one\r\ntwo\r\nthr", true, 5'000'000, {QStringLiteral("one"), QStringLiteral("two"), cut.arg(10).arg(5'000'000)}},
        {"no line end at all", true, 99, {QStringLiteral("no line end at all"), cut.arg(18).arg(99)}},
        {QByteArray(20'000, 'x') + "\nend", false, 20'004, {QString(20'000, QChar(u'x')), QStringLiteral("end")}},
        {QByteArray(100'003, 'y'), false, 100'003, {QString(100'000, QChar(u'y')), goesOn, QStringLiteral("yyy")}},
        {QByteArray(100'000, 'z'), false, 100'000, {QString(100'000, QChar(u'z'))}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(viewerLinesOf(c.bytes, c.truncated, c.fileSize, English), c.lines) << c.bytes.left(20).toStdString();
    EXPECT_EQ(viewerLinesOf("a\nb", true, 9, Russian).last(), QStringLiteral("[Файл обрезан здесь: показаны только первые 2 из 9 байт.]"));
}

TEST(ViewerText, Windows1251UnlessMarkedAsUtf8)
{
    const QString russian = QStringLiteral("Параметры текста\tЦвет");
    EXPECT_EQ(decodeViewerText(toWindows1251(russian)), russian);
    EXPECT_EQ(decodeViewerText(QByteArray("\xEF\xBB\xBF", 3) + russian.toUtf8()), russian);
    // Unmarked UTF-8 is read as the code page: still text, never a failure.
    EXPECT_EQ(decodeViewerText(russian.toUtf8()).size(), russian.toUtf8().size());
    EXPECT_EQ(decodeViewerText(QByteArray("a\0b", 3)), QStringLiteral("a b"));
    EXPECT_TRUE(decodeViewerText(QByteArray()).isEmpty());
}

TEST(PathLine, ShortenedPathsCarryTheWholePathInTheTooltip)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    const QString path = QStringLiteral("/home/user/pictures/greetings/Hello-GIF.glm");
    const PathLine whole = pathLineFor(path, font, 2000);
    EXPECT_EQ(whole.shown, path);
    EXPECT_TRUE(whole.tooltip.isEmpty());

    const QString expected = QStringLiteral("/.../greetings/Hello-GIF.glm");
    const PathLine shortened = pathLineFor(path, font, QFontMetrics(font).horizontalAdvance(expected));
    EXPECT_EQ(shortened.shown, expected);
    EXPECT_EQ(shortened.tooltip, QStringLiteral(" ") + path + QStringLiteral(" |"));
}

}  // namespace
