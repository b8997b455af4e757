// Value texts, text measuring and padding, path shortening and file names.

#include "localisation/VornUnitEx.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ValueTexts, ColorRgbText)
{
    // Each channel is written as two upper-case hex digits with a 0x prefix, after the channel's
    // name in the given language.
    EXPECT_EQ(ColorRgbText(0xFFFFFF, English), QStringLiteral("Red: 0xFF, Green: 0xFF, Blue: 0xFF"));
    EXPECT_EQ(ColorRgbText(0, English), QStringLiteral("Red: 0x00, Green: 0x00, Blue: 0x00"));
    // Red is the low byte; the top byte is ignored.
    EXPECT_EQ(ColorRgbText(0xABC08040, English), QStringLiteral("Red: 0x40, Green: 0x80, Blue: 0xC0"));
    // Red comes from the low byte: 0x0A0B0C gives red 0x0C and blue 0x0A.
    EXPECT_EQ(ColorRgbText(0x0A0B0C, Russian), QStringLiteral(u"Красный: 0x0C, Зелёный: 0x0B, Синий: 0x0A"));
}

TEST(ValueTexts, ColorRgbTextFollowsCurrentLanguage)
{
    // The overload without a language follows the current language. Its Russian result is captured
    // before switching back, so the test leaves English set.
    setCurrentLanguage(Russian);
    const QString russian = ColorRgbText(0x000001);
    setCurrentLanguage(English);
    EXPECT_EQ(russian, QStringLiteral(u"Красный: 0x01, Зелёный: 0x00, Синий: 0x00"));
    EXPECT_EQ(ColorRgbText(0x000001), QStringLiteral("Red: 0x01, Green: 0x00, Blue: 0x00"));
}

TEST(ValueTexts, BooleanAlignmentShadowAndInteger)
{
    EXPECT_EQ(BooleanText(1, English), QStringLiteral(u"\u201CYES\u201D"));
    EXPECT_EQ(BooleanText(0, Russian), QStringLiteral(u"\u201CНЕТ\u201D"));
    // Codes: 0 left, 1 right, 2 centre.
    EXPECT_EQ(AlignmentText(1, English), QStringLiteral("To the right"));
    EXPECT_EQ(AlignmentText(2, Russian), QStringLiteral(u"По центру"));
    // Codes outside 0..2 give an empty string instead of being clamped, both above and below the
    // range.
    EXPECT_EQ(AlignmentText(3, English), QString());
    EXPECT_EQ(AlignmentText(-1, English), QString());
    // Shadow positions 0 and 2 are the left-top and right-bottom corners, and 4 is already out of
    // range.
    EXPECT_EQ(ShadowPositionText(2, English), QStringLiteral("Right Bottom"));
    EXPECT_EQ(ShadowPositionText(0, Russian), QStringLiteral(u"Слева вверху"));
    EXPECT_EQ(ShadowPositionText(4, English), QString());
    // INT_MIN is written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
    EXPECT_EQ(IntegerText(-2147483647 - 1), QStringLiteral("-2147483648"));
    EXPECT_EQ(IntegerText(16777215), QStringLiteral("16777215"));
}

TEST(ValueTexts, CharsetName)
{
    // Listed codes give their charset constant names. Both 1 and the unlisted 100 give
    // DEFAULT_CHARSET.
    EXPECT_EQ(CharsetName(77), QStringLiteral("MAC_CHARSET"));
    EXPECT_EQ(CharsetName(1), QStringLiteral("DEFAULT_CHARSET"));
    EXPECT_EQ(CharsetName(100), QStringLiteral("DEFAULT_CHARSET"));
    EXPECT_EQ(CharsetName(204), QStringLiteral("RUSSIAN_CHARSET"));
    EXPECT_EQ(CharsetName(0), QStringLiteral("ANSI_CHARSET"));
    EXPECT_EQ(CharsetName(255), QStringLiteral("OEM_CHARSET"));
}

TEST(ValueTexts, ComposeColorTakesLowBytes)
{
    // Arguments are red, green, blue, and red goes to the low byte: 0x40, 0x80, 0xC0 gives
    // 0xC08040.
    EXPECT_EQ(ComposeColor(0x40, 0x80, 0xC0), 0xC08040u);
    // Only the low 8 bits of each argument count: 0x1FF gives 0xFF, -1 gives 0xFF and 0x100 gives
    // 0x00, which makes 0x00FFFF.
    EXPECT_EQ(ComposeColor(0x1FF, -1, 0x100), 0x00FFFFu);
}

TEST(ValueTexts, MenuItemTooltip)
{
    // The hint is framed by a leading space and a trailing " |". A shortcut goes after three
    // spaces in parentheses, and an empty key sequence drops that part.
    EXPECT_EQ(MenuItemTooltip(QStringLiteral("open file with saved image settings"), QKeySequence(Qt::CTRL | Qt::Key_O)),
              QStringLiteral(" open file with saved image settings   (Ctrl+O) |"));
    EXPECT_EQ(MenuItemTooltip(QStringLiteral("save"), QKeySequence()), QStringLiteral(" save |"));
}

class TextMeasure : public ::testing::Test {
protected:
    // All widths below are measured in this font, so the expected strings depend on it being
    // available. blank() is the width of one space, the padding unit.
    QFont font{QStringLiteral("DejaVu Sans"), 12};
    int blank() const { return TextWidthIn(QStringLiteral(" "), font); }
};

TEST_F(TextMeasure, ExtentPacksHeightAboveWidth)
{
    const QString text = QStringLiteral("Glimmerset");
    const qint64 extent = TextExtentIn(text, font);
    // Width is in the low 16 bits and the line height sits above it, so extent = height × 65536 +
    // width.
    EXPECT_EQ(extent & 0xFFFF, TextWidthIn(text, font));
    EXPECT_EQ(extent >> 16, QFontMetrics(font).height());
    EXPECT_GT(TextWidthIn(text, font), 0);
}

TEST_F(TextMeasure, PadToWidthModes)
{
    ASSERT_GT(blank(), 0);
    const QString text = QStringLiteral("BMP");
    // Half a blank of slack proves padding uses whole blanks only, rounding down to 3.
    const int target = TextWidthIn(text, font) + 3 * blank() + blank() / 2;  // room for 3 blanks, not 4
    // Mode 0 pads on the right, 1 on the left, and 2 splits the blanks with the odd one on the
    // left: 3 blanks give 2 + 1 and 4 give 2 + 2. Modes 3 and -1 leave the text unchanged.
    EXPECT_EQ(PadToWidth(text, target, font, 0), QStringLiteral("BMP   "));
    EXPECT_EQ(PadToWidth(text, target, font, 1), QStringLiteral("   BMP"));
    EXPECT_EQ(PadToWidth(text, target, font, 2), QStringLiteral("  BMP "));
    EXPECT_EQ(PadToWidth(text, target + blank(), font, 2), QStringLiteral("  BMP  "));
    EXPECT_EQ(PadToWidth(text, target, font, 3), text);
    EXPECT_EQ(PadToWidth(text, target, font, -1), text);
}

TEST_F(TextMeasure, PadToWidthLeavesWiderTextAlone)
{
    const QString text = QStringLiteral("a rather long type name");
    for (int mode = 0; mode <= 2; ++mode)
        EXPECT_EQ(PadToWidth(text, TextWidthIn(text, font) / 2, font, mode), text) << mode;
}

TEST_F(TextMeasure, ShortenPathKeepsFittingPath)
{
    const QString path = QStringLiteral("/home/user/a.glm");
    // A target exactly equal to the path's width still keeps it whole.
    EXPECT_EQ(ShortenPathToWidth(path, font, TextWidthIn(path, font)), path);
}

TEST_F(TextMeasure, ShortenPathDropsLeadingFoldersThenRoot)
{
    const QString path = QStringLiteral("/home/user/pictures/logo-PNG.glm");
    // Each target is exactly the width of the expected result, so the shortener must return the
    // longest form that fits.
    const auto at = [&](const QString& expected) { return ShortenPathToWidth(path, font, TextWidthIn(expected, font)); };
    // Leading folders are replaced by "..." one at a time while the root "/" stays. Only when the
    // bare file name remains after it is the root dropped as well.
    EXPECT_EQ(at(QStringLiteral("/.../user/pictures/logo-PNG.glm")), QStringLiteral("/.../user/pictures/logo-PNG.glm"));
    EXPECT_EQ(at(QStringLiteral("/.../pictures/logo-PNG.glm")), QStringLiteral("/.../pictures/logo-PNG.glm"));
    EXPECT_EQ(at(QStringLiteral("/.../logo-PNG.glm")), QStringLiteral("/.../logo-PNG.glm"));
    EXPECT_EQ(at(QStringLiteral(".../logo-PNG.glm")), QStringLiteral(".../logo-PNG.glm"));
}

TEST_F(TextMeasure, ShortenPathCutsFileNameLast)
{
    const QString path = QStringLiteral("/home/user/logo-PNG.glm");
    // This width is too narrow even for ".../logo-PNG.glm", so the file name itself is cut and
    // ends in "...". A width of 0 gives an empty string.
    const int width = TextWidthIn(QStringLiteral("logo-P..."), font);
    const QString shortened = ShortenPathToWidth(path, font, width);
    EXPECT_LE(TextWidthIn(shortened, font), width);
    EXPECT_TRUE(shortened.startsWith(QStringLiteral("logo-P"))) << shortened.toStdString();
    EXPECT_TRUE(shortened.endsWith(QStringLiteral("..."))) << shortened.toStdString();
    EXPECT_EQ(ShortenPathToWidth(path, font, 0), QString());
}

TEST(FileNames, FileBaseName)
{
    // Only the last extension is dropped, and a dot in a folder name is not taken for one.
    EXPECT_EQ(FileBaseName(QStringLiteral("/pics/logo.png")), QStringLiteral("logo"));
    EXPECT_EQ(FileBaseName(QStringLiteral("/pics/logo.tar.gz")), QStringLiteral("logo.tar"));
    EXPECT_EQ(FileBaseName(QStringLiteral("/pics.d/logo")), QStringLiteral("logo"));
    EXPECT_EQ(FileBaseName(QStringLiteral("logo-PNG.glm")), QStringLiteral("logo-PNG"));
}

class FileFixture : public ::testing::Test {
protected:
    // Each test gets a fresh temporary folder, which is removed with the fixture.
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    void create(const QString& name, const QByteArray& bytes = QByteArray())
    {
        QFile file(path(name));
        // An ASSERT inside a void helper ends only the helper; the test itself carries on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(FileFixture, FileSizeOf)
{
    create(QStringLiteral("empty.ini"));
    create(QStringLiteral("five.ini"), "12345");
    EXPECT_EQ(FileSizeOf(path(QStringLiteral("empty.ini"))), 0);
    EXPECT_EQ(FileSizeOf(path(QStringLiteral("five.ini"))), 5);
    // A missing file and an empty path both give -1, while a folder gives 0.
    EXPECT_EQ(FileSizeOf(path(QStringLiteral("missing.ini"))), -1);
    EXPECT_EQ(FileSizeOf(dir.path()), 0);
    EXPECT_EQ(FileSizeOf(QString()), -1);
}

TEST_F(FileFixture, UniqueFileName)
{
    const QString logo = path(QStringLiteral("logo.png"));
    // A missing path stays as it is, even when a numbered copy exists.
    create(QStringLiteral("logo (Copy 1).png"));
    // An existing numbered copy does not matter when the path itself is free.
    EXPECT_EQ(UniqueFileName(logo, QStringLiteral("Copy")), logo);

    create(QStringLiteral("logo.png"));
    // The first free number is used: with Copy 1 taken the result is Copy 2, and after it is
    // removed Copy 1 is free again. The bracket goes before the extension, or at the end when
    // there is none.
    EXPECT_EQ(UniqueFileName(logo, QStringLiteral("Copy")), path(QStringLiteral("logo (Copy 2).png")));
    QFile::remove(path(QStringLiteral("logo (Copy 1).png")));
    EXPECT_EQ(UniqueFileName(logo, QStringLiteral("Copy")), path(QStringLiteral("logo (Copy 1).png")));

    create(QStringLiteral("notes"));
    EXPECT_EQ(UniqueFileName(path(QStringLiteral("notes")), QStringLiteral("Copy")), path(QStringLiteral("notes (Copy 1)")));
}

TEST(FileNames, TimeStampName)
{
    const QDateTime first(QDate(2020, 1, 5), QTime(9, 3, 7, 45));
    // Year, month, day, hour, minute, second and millisecond are written in upper-case hex with
    // minimum widths 3, 2, 2, 2, 2, 2 and 4. For example 2020 gives 7E4, 5 gives 05 and 45 ms
    // gives 002D.
    EXPECT_EQ(TimeStampName(QStringLiteral("Vorn"), QString(), first), QStringLiteral("Vorn7E4105090307002D"));
    const QDateTime second(QDate(2019, 12, 31), QTime(23, 59, 58, 999));
    // 2019 gives 7E3, December gives 0C, 23:59:58 gives 17 3B 3A and 999 ms gives 03E7.
    EXPECT_EQ(TimeStampName(QStringLiteral("Vorn"), QString(), second), QStringLiteral("Vorn7E3C1F173B3A03E7"));
    // Minimum widths, longer when the value needs it; the suffix goes last.
    EXPECT_EQ(TimeStampName(QStringLiteral("A"), QStringLiteral(".tmp"), QDateTime(QDate(4096, 10, 1), QTime(0, 0))),
              QStringLiteral("A1000A010000000000.tmp"));
    // With no suffix and no time given, the current time is used.
    EXPECT_TRUE(TimeStampName(QStringLiteral("Vorn")).startsWith(QStringLiteral("Vorn")));
}

TEST(Folders, SpecialFolder)
{
    // Kind 0 is the current folder and kind 2 the temporary folder, both with native separators.
    EXPECT_EQ(SpecialFolder(0, false), QDir::toNativeSeparators(QDir::currentPath()));
    EXPECT_EQ(SpecialFolder(2, false), QDir::toNativeSeparators(QDir::tempPath()));
    const QString temp = SpecialFolder(2, true);
    EXPECT_TRUE(temp.endsWith(QDir::separator()));
    // Asking for the delimiter adds exactly one, even when the path may already end in one.
    EXPECT_FALSE(temp.endsWith(QString(2, QDir::separator())));
    for (int kind = 0; kind <= 5; ++kind) {
        EXPECT_FALSE(SpecialFolder(kind, false).isEmpty()) << kind;
        const QString withDelimiter = SpecialFolder(kind, true);
        EXPECT_TRUE(withDelimiter.endsWith(QDir::separator())) << kind;
    }
    // Kinds 0..5 are valid; 6 gives an empty string.
    EXPECT_EQ(SpecialFolder(6, true), QString());
#ifndef Q_OS_WIN
    // The root already ends in the delimiter.
    EXPECT_EQ(SpecialFolder(5, true), QStringLiteral("/"));
#endif
}

}  // namespace
