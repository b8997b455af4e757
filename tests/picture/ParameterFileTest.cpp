// The parameter file, byte for byte, and the names of the two files.

#include "localisation/CodePage1251.h"
#include "picture/ParameterFile.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Builds the initial parameters with the given text; callers change further fields on the copy
// this returns.
TextImageParams oneLine(const char* text = "Hello")
{
    TextImageParams params = initialParams();
    params.Text = QString::fromUtf8(text);
    return params;
}

// Runs both writer steps, lines and then bytes, so each test checks the bytes that go into the
// file; the default size appears as the Width 60 and Height 29 rows.
QByteArray fileOf(const TextImageParams& params, LanguageIndex language, QSize size = {60, 29})
{
    return parameterFileBytes(parameterFileLines(params, size, language));
}

// Holds the font colour group, the shadow group with only its size while that size is 0, and the
// white background group; the English tests share it, so each one spells out only the rows it
// changes.
const QByteArray EnglishTail =
    "\tColor\t\tBlack\r\n"
    "\t\tRGB format\tRed: 0x00, Green: 0x00, Blue: 0x00\r\n"
    "\t\tDecimal\t0\r\n"
    "Shadow parameters \r\n"
    "\tSize\t\t0\r\n"
    "Background color\tWhite\r\n"
    "\t\tRGB format\tRed: 0xFF, Green: 0xFF, Blue: 0xFF\r\n"
    "\t\tDecimal\t16777215\r\n";

// Holds the rows between the title and the font colour for the initial parameters at 60 by 29
// pixels.
const QByteArray EnglishFontRows =
    "\tAlignment\t\tTo the left\r\n"
    "\tWidth\t\t60\r\n"
    "\tHeight\t\t29\r\n"
    "\tFont\tName\tTahoma\r\n"
    "\t\tSize\t22\r\n"
    "\t\tCharset\tDEFAULT_CHARSET\r\n"
    "\t\tBold\t\x93NO\x94\r\n"
    "\t\tItalic\t\x93NO\x94\r\n"
    "\t\tUnderline\t\x93NO\x94\r\n"
    "\t\tStrikeout\t\x93NO\x94\r\n";

}  // namespace

TEST(ParameterFile, OneLineWithInitialValuesInEnglish)
{
    const QByteArray expected = "Text parameters \r\n"
                                "\tTitle\t\tHello\r\n"
                                + EnglishFontRows + EnglishTail;
    EXPECT_EQ(fileOf(oneLine(), English), expected);
    // The heading and title rows, ten font rows and eight tail rows make the 20 lines of a
    // one-line text.
    EXPECT_EQ(parameterFileLines(oneLine(), {60, 29}, English).size(), 20);
}

TEST(ParameterFile, ShadowAddsFourLinesAfterItsSize)
{
    TextImageParams params = oneLine();
    params.ShadowSize = 3;
    params.ShadowPos = ShadowPosition::LeftTop;
    QByteArray expected = "Text parameters \r\n\tTitle\t\tHello\r\n" + EnglishFontRows + EnglishTail;
    // Replacing the size-0 row keeps the rest of the expected file as it was, so the four new rows
    // must come right after the size. The decimal 8421376 is 0x808000, so blue sits in the highest
    // byte and red in the lowest.
    expected.replace("\tSize\t\t0\r\n",
                     "\tSize\t\t3\r\n"
                     "\tPosition\t\tLeft Top\r\n"
                     "\tColor\t\tTeal\r\n"
                     "\t\tRGB format\tRed: 0x00, Green: 0x80, Blue: 0x80\r\n"
                     "\t\tDecimal\t8421376\r\n");
    EXPECT_EQ(fileOf(params, English), expected);
}

TEST(ParameterFile, TransparentPictureAddsOneRowAfterTheBackgroundColour)
{
    TextImageParams params = oneLine();
    params.Transparent = true;
    const QByteArray opaque = fileOf(oneLine(), English);
    // The transparent row is appended after everything an opaque file holds, so the opaque file is
    // a prefix of the transparent one.
    EXPECT_EQ(fileOf(params, English), opaque + "Transparent background\t\x93YES\x94\r\n");
    const QByteArray russianOpaque = fileOf(oneLine(), Russian);
    // The Russian label takes two tabs before its value where the English one takes one, so the
    // filler count depends on the language.
    EXPECT_EQ(fileOf(params, Russian), russianOpaque + toWindows1251(QStringLiteral("Прозрачный фон\t\t“ДА”\r\n")));
    // The row follows the background colour's group also with a shadow.
    params.ShadowSize = 2;
    EXPECT_TRUE(fileOf(params, English).endsWith("\t\tDecimal\t16777215\r\nTransparent background\t\x93YES\x94\r\n"));
}

TEST(ParameterFile, FurtherTextLinesTakeThreeTabsAndNoEmptyLastLine)
{
    const QByteArray head = "Text parameters \r\n"
                            "\tTitle\t\tfirst\r\n"
                            "\t\t\t\r\n"
                            "\t\t\tthird\tcolumn\r\n";
    // Each line after the first starts with three tabs in place of the Title label, and an empty
    // line keeps those three tabs; the second call shows that a trailing line break adds no
    // further line.
    EXPECT_EQ(fileOf(oneLine("first\r\n\r\nthird\tcolumn"), English), head + EnglishFontRows + EnglishTail);
    EXPECT_EQ(fileOf(oneLine("first\r\n\r\nthird\tcolumn\r\n"), English), head + EnglishFontRows + EnglishTail);
}

TEST(ParameterFile, LongTextLinesAreCut)
{
    TextImageParams params = oneLine();
    params.Text = QString(5000, QLatin1Char('x'));
    const QStringList lines = parameterFileLines(params, {1, 1}, English);
    // Only the title row is checked: after the label and its tabs, the text is cut to
    // MaxParameterTextLine characters.
    EXPECT_EQ(lines[1], QStringLiteral("\tTitle\t\t") + QString(MaxParameterTextLine, QLatin1Char('x')));
}

TEST(ParameterFile, RussianLabelsAndFillerCounts)
{
    TextImageParams params = oneLine("Привет");
    params.Alignment = TextAlignment::Right;
    params.FontStyle = FontStyleBits::Italic;
    const QString expected = QStringLiteral(
        "Параметры текста \r\n"
        "\tЗаглавие\t\tПривет\r\n"
        "\tВыравнивание\tВправо\r\n"
        "\tШирина\t\t60\r\n"
        "\tВысота\t\t29\r\n"
        "\tШрифт\tИмя\tTahoma\r\n"
        "\t\tРазмер\t22\r\n"
        "\t\tКодировка\tDEFAULT_CHARSET\r\n"
        "\t\tПолужирный\t“НЕТ”\r\n"
        "\t\tКурсив\t“ДА”\r\n"
        "\t\tПодчеркивание\t“НЕТ”\r\n"
        "\t\tЗачеркнутый\t“НЕТ”\r\n"
        "\tЦвет\t\tЧёрный\r\n"
        "\t\tФормат RGB\tКрасный: 0x00, Зелёный: 0x00, Синий: 0x00\r\n"
        "\t\tДесятичный\t0\r\n"
        "Параметры тени \r\n"
        "\tРазмер\t\t0\r\n"
        "Цвет фона\t\tБелый\r\n"
        "\t\tФормат RGB\tКрасный: 0xFF, Зелёный: 0xFF, Синий: 0xFF\r\n"
        "\t\tДесятичный\t16777215\r\n");
    const QByteArray bytes = fileOf(params, Russian);
    // The comparison decodes the bytes first so the expected text stays readable. The filler tabs
    // differ from the English ones: one tab follows the alignment label and two follow the
    // background colour label.
    EXPECT_EQ(fromWindows1251(bytes), expected);
    // One byte a character in the Cyrillic code page: "Курсив" then the quoted yes.
    EXPECT_TRUE(bytes.contains("\t\t\xCA\xF3\xF0\xF1\xE8\xE2\t\x93\xC4\xC0\x94\r\n"));
}

TEST(ParameterFile, CustomColourAndCharactersOutsideTheCodePage)
{
    TextImageParams params = oneLine("a€b日c");
    params.FontColor = 0x123456;
    const QStringList lines = parameterFileLines(params, {60, 29}, English);
    // With one text line the font colour starts at index 12, after the heading, the title and ten
    // font rows. 0x123456 shows as Custom and reads as red 0x56, green 0x34 and blue 0x12; its
    // decimal row is the plain value 1193046.
    EXPECT_EQ(lines[12], QStringLiteral("\tColor\t\tCustom"));
    EXPECT_EQ(lines[13], QStringLiteral("\t\tRGB format\tRed: 0x56, Green: 0x34, Blue: 0x12"));
    EXPECT_EQ(lines[14], QStringLiteral("\t\tDecimal\t1193046"));
    // The euro sign is in the Cyrillic code page (0x88); the CJK character is not.
    EXPECT_TRUE(parameterFileBytes(lines).contains("\tTitle\t\ta\x88" "b?c\r\n"));
}

TEST(ExportFileNames, ExtensionReplacedAfterTheLastSeparator)
{
    struct Case {
        const char* base;
        ImageFormat format;
        const char* picture;
        const char* parameters;
    };
    // Backslashes and slashes both end the folder part, so a dot in a folder such as my.pics is
    // never taken for an extension. Only the text after the file name's last dot is replaced,
    // including an empty one after a trailing dot. The parameter file puts the format's name in
    // capitals before .glm.
    const Case cases[] = {
        {"C:\\Pics\\Hello.gif", ImageFormat::Jpeg, "C:\\Pics\\Hello.jpg", "C:\\Pics\\Hello-JPG.glm"},
        {"C:\\Pics\\Hello", ImageFormat::Jpeg, "C:\\Pics\\Hello.jpg", "C:\\Pics\\Hello-JPG.glm"},
        {"C:\\Pics\\a.b.c", ImageFormat::Jpeg, "C:\\Pics\\a.b.jpg", "C:\\Pics\\a.b-JPG.glm"},
        {"C:\\P\\x", ImageFormat::Png, "C:\\P\\x.png", "C:\\P\\x-PNG.glm"},
        {"/home/u/my.pics/logo", ImageFormat::Bmp, "/home/u/my.pics/logo.bmp", "/home/u/my.pics/logo-BMP.glm"},
        {"/home/u/my.pics/logo.final.PNG", ImageFormat::Gif, "/home/u/my.pics/logo.final.gif", "/home/u/my.pics/logo.final-GIF.glm"},
        {"/tmp/x.", ImageFormat::Gif, "/tmp/x.gif", "/tmp/x-GIF.glm"},
        {"/tmp/Привет мир", ImageFormat::Png, "/tmp/Привет мир.png", "/tmp/Привет мир-PNG.glm"},
    };
    for (const Case& c : cases) {
        const ExportFileNames names = exportFileNames(QString::fromUtf8(c.base), c.format);
        // Streaming the base name into the failure message shows which case broke.
        EXPECT_EQ(names.picture, QString::fromUtf8(c.picture)) << c.base;
        EXPECT_EQ(names.parameters, QString::fromUtf8(c.parameters)) << c.base;
    }
}
