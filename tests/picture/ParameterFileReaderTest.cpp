// Reading a parameter file back: every file the writer makes reads back to
// the same record and writes again to the same bytes; every other file is
// refused with its line and what was expected there.

#include "localisation/CodePage1251.h"
#include "picture/ParameterFile.h"
#include "picture/ParameterFileReader.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Starts from initialParams(), so each set below differs from the defaults only in the fields it
// sets; the text is given as UTF-8 so that Cyrillic literals come through unchanged.
TextImageParams withText(const char* text)
{
    TextImageParams params = initialParams();
    params.Text = QString::fromUtf8(text);
    return params;
}

// Parameter sets that together touch every row, every value word and every
// presence rule of the file.
std::vector<TextImageParams> parameterSets()
{
    // Each push adds one set; several loops push one set per value, so a single round-trip test
    // covers all of them in both languages.
    std::vector<TextImageParams> sets;
    sets.push_back(withText("Hello, world"));
    sets.push_back(withText("ends in an empty line\r\n\r\n"));
    for (TextAlignment a : {TextAlignment::Left, TextAlignment::Right, TextAlignment::Center}) {
        TextImageParams p = withText("one\r\ntwo\r\n\r\nfour\tcolumn\r\n&five && six");
        p.Alignment = a;
        sets.push_back(p);
    }
    // Takes the styles 0, 5, 10 and 15, each written with a non-default font name.
    for (int style = 0; style < 16; style += 5) {
        TextImageParams p = withText("Привет, мир");
        p.FontStyle = style;
        p.FontName = QStringLiteral("DejaVu Serif");
        sets.push_back(p);
    }
    for (int pos = 0; pos < 4; ++pos) {
        TextImageParams p = withText("\tShadowed");
        // Only the first position gets size 31 and only the last gets the colour 0xFF00FF, so
        // large and small shadows and both colours appear among the four positions.
        p.ShadowSize = pos == 0 ? 31 : 1;
        p.ShadowPos = ShadowPosition(pos);
        p.ShadowColor = pos == 3 ? 0xFF00FF : 0x123456;
        sets.push_back(p);
    }
    // One set per entry of CharsetTable, so every charset word the writer knows must also be read
    // back.
    for (const CharsetEntry& charset : CharsetTable) {
        TextImageParams p = withText("x");
        p.FontCharset = charset.number;
        sets.push_back(p);
    }
    TextImageParams custom = withText("Colours");
    custom.FontColor = 0x800080;     // Purple, which shares its Russian name with Fuchsia
    custom.BackgroundColor = 0x010203;
    // 255 and the 0 below are the two ends of the size range the reader accepts, as the refusal
    // cases for 256 and -1 show.
    custom.FontSize = 255;
    sets.push_back(custom);
    TextImageParams zero = withText("0");
    zero.FontSize = 0;
    sets.push_back(zero);
    // A transparent background both without a shadow and with one, so the optional transparency
    // row meets both shadow branches.
    for (int shadow : {0, 4}) {
        TextImageParams clear = withText("Clear\r\nbackground");
        clear.Transparent = true;
        clear.ShadowSize = shadow;
        sets.push_back(clear);
    }
    return sets;
}

// The default size 123 by 45 is what the round-trip test expects back in the record's pictureSize.
QByteArray written(const TextImageParams& params, LanguageIndex language, QSize size = {123, 45})
{
    return parameterFileBytes(parameterFileLines(params, size, language));
}

QByteArray englishFile() { return written(withText("Hello\r\nworld"), English); }

}  // namespace

TEST(ParameterFileReader, EveryWrittenFileReadsBackToItsRecordAndBytes)
{
    for (const LanguageIndex language : {English, Russian}) {
        for (const TextImageParams& params : parameterSets()) {
            const QByteArray bytes = written(params, language);
            // The name only appears in the error message, ahead of the line number.
            const ParameterFileReading reading = parseParameterFile(bytes, QStringLiteral("x.glm"));
            ASSERT_TRUE(reading.ok) << reading.error.message(English).toStdString() << "\n" << bytes.toStdString();
            EXPECT_EQ(reading.language, language);
            EXPECT_EQ(reading.record.pictureSize, QSize(123, 45));
            TextImageParams expected = params;
            // The expected record is adjusted rather than the read one, so any other field that
            // fails to come back still fails the comparison.
            if (params.ShadowSize == 0) {
                // The file does not record the position and colour of a shadow of size 0.
                expected.ShadowPos = initialParams().ShadowPos;
                expected.ShadowColor = initialParams().ShadowColor;
            }
            EXPECT_EQ(reading.record.params, expected) << bytes.toStdString();
            // Writing the read record again must give the same bytes, so reader and writer agree
            // on every row and not only on the fields compared above.
            EXPECT_EQ(written(reading.record.params, language, reading.record.pictureSize), bytes);
        }
    }
}

TEST(ParameterFileReader, WhatTheFileCannotTellApart)
{
    // A last line break is not written, and a character outside the code page is written as "?".
    const ParameterFileReading reading = parseParameterFile(written(withText("a日\r\n"), English), QStringLiteral("x.glm"));
    ASSERT_TRUE(reading.ok);
    EXPECT_EQ(reading.record.params.Text, QStringLiteral("a?"));
}

TEST(ParameterFileReader, TakesLineFeedsAloneAndAMissingLastLineBreak)
{
    // Four variants: all line feeds alone, the last CR LF dropped, both of those, and a single
    // lone line feed inside an otherwise CR LF file.
    QByteArray lineFeeds = englishFile();
    lineFeeds.replace("\r\n", "\n");
    QByteArray unended = englishFile();
    unended.chop(2);
    QByteArray mixed = englishFile();
    mixed.replace("\tWidth\t\t123\r\n", "\tWidth\t\t123\n");
    for (const QByteArray& bytes : {lineFeeds, unended, lineFeeds.chopped(1), mixed}) {
        const ParameterFileReading reading = parseParameterFile(bytes, QStringLiteral("x.glm"));
        ASSERT_TRUE(reading.ok) << reading.error.message(English).toStdString();
        EXPECT_EQ(reading.record.params.Text, QStringLiteral("Hello\r\nworld"));
        // Every variant must read as the same record, so writing it again gives the canonical
        // bytes of englishFile().
        EXPECT_EQ(written(reading.record.params, English, reading.record.pictureSize), englishFile());
    }
}

TEST(ParameterFileReader, RefusesWithTheLineAndWhatWasExpected)
{
    const QByteArray good = englishFile();
    const auto replaced = [&](const char* from, const char* to) { return QByteArray(good).replace(from, to); };
    // Filled by arithmetic on the index, so the bytes are the same on every run.
    QByteArray binary(300, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 37) & 0xFF);
    struct Case {
        const char* name;
        QByteArray bytes;
        int line;
        const char* what;
    };
    const Case cases[] = {
        {"empty", QByteArray(), 1, "the file is empty"},
        {"binary", binary, 1, "zero byte"},
        {"binary without zero bytes", QByteArray("\x89PNG\r\n\x1a\n"), 1, "expected the row “Text parameters ” or “Параметры текста ”"},
        {"cut in a label", good.left(good.indexOf("\tFont") + 3), 7, "expected the row “\\tFont\\tName\\t…”"},
        {"cut after a line", good.left(good.indexOf("\tFont")), 7, "the file ends here; expected the row “\\tFont\\tName\\t…”"},
        {"Russian label in an English file", replaced("\tHeight\t\t", "\tВысота\t\t"), 6, "expected the row “\\tHeight\\t\\t…”"},
        {"size 256", replaced("\t\tSize\t22", "\t\tSize\t256"), 8, "expected a whole number from 0 to 255"},
        {"size -1", replaced("\t\tSize\t22", "\t\tSize\t-1"), 8, "expected a whole number from 0 to 255"},
        {"size with a leading zero", replaced("\t\tSize\t22", "\t\tSize\t022"), 8, "expected a whole number from 0 to 255"},
        {"width 0", replaced("\tWidth\t\t123", "\tWidth\t\t0"), 5, "expected a whole number from 1 to 2147483647"},
        {"colour 16777216", replaced("Decimal\t16777215", "Decimal\t16777216"), 21, "expected a whole number from 0 to 16777215"},
        {"no such position", replaced("\tSize\t\t0\r\n", "\tSize\t\t2\r\n\tPosition\t\tAbove\r\n"), 19,
         "expected one of “Left Top”, “Left Bottom”, “Right Bottom”, “Right Top”"},
        {"no such alignment", replaced("To the left", "Justified"), 4, "expected one of “To the left”, “To the right”, “At center”"},
        {"no such yes-or-no", replaced("Bold\t\x93NO\x94", "Bold\tno"), 10, "expected one of ““NO””, ““YES””"},
        {"no such charset", replaced("DEFAULT_CHARSET", "UTF8_CHARSET"), 9, "expected one of “ANSI_CHARSET”"},
        {"name against decimal", replaced("\tColor\t\tBlack", "\tColor\t\tWhite"), 14,
         "expected “Black”, as the decimal value 0 gives"},
        {"RGB against decimal", replaced("Green: 0xFF", "Green: 0xFE"), 20,
         "expected “Red: 0xFF, Green: 0xFF, Blue: 0xFF”, as the decimal value 16777215 gives"},
        {"a line too many", good + "\r\n", 22, "expected the end of the file"},
        {"carriage return alone", replaced("world\r\n", "wor\rld\r\n"), 3, "carriage return"},
        {"text line too long", replaced("world", QByteArray(4097, 'w')), 3, "a text line longer than 4096 characters"},
        {"a line of 1 MB", replaced("world", QByteArray(1 << 20, 'w')), 3, "the line is longer than 4352 bytes"},
    };
    // Beside the line and the text, the English message must begin with the file name and line, as
    // "x.glm:7: ".
    for (const Case& c : cases) {
        const ParameterFileReading reading = parseParameterFile(c.bytes, QStringLiteral("x.glm"));
        EXPECT_FALSE(reading.ok) << c.name;
        EXPECT_EQ(reading.error.line, c.line) << c.name;
        EXPECT_TRUE(reading.error.what.contains(QString::fromUtf8(c.what))) << c.name << ": " << reading.error.what.toStdString();
        EXPECT_TRUE(reading.error.message(English).startsWith(QStringLiteral("x.glm:%1: ").arg(c.line))) << c.name;
    }
}

TEST(ParameterFileReader, TheTransparencyRowIsOptionalAndChecked)
{
    const QByteArray opaque = englishFile();
    // Without the row the background is opaque.
    ASSERT_FALSE(parseParameterFile(opaque, QStringLiteral("x.glm")).record.params.Transparent);
    const ParameterFileReading yes =
        parseParameterFile(opaque + "Transparent background\t\x93YES\x94\r\n", QStringLiteral("x.glm"));
    ASSERT_TRUE(yes.ok) << yes.error.message(English).toStdString();
    EXPECT_TRUE(yes.record.params.Transparent);
    // "No" is never written, but it says what a file without the row says.
    const ParameterFileReading no = parseParameterFile(opaque + "Transparent background\t\x93NO\x94\r\n", QStringLiteral("x.glm"));
    ASSERT_TRUE(no.ok);
    EXPECT_FALSE(no.record.params.Transparent);

    // A known label with a wrong value word is refused as a bad value.
    const ParameterFileReading wrongWord = parseParameterFile(opaque + "Transparent background\tyes\r\n", QStringLiteral("x.glm"));
    EXPECT_FALSE(wrongWord.ok);
    EXPECT_EQ(wrongWord.error.line, 22);
    EXPECT_TRUE(wrongWord.error.what.contains(QStringLiteral("expected one of"))) << wrongWord.error.what.toStdString();
    // The label is encoded into the code page the files use, so the bytes are a real Russian
    // label.
    const ParameterFileReading russianLabel =
        parseParameterFile(opaque + toWindows1251(QStringLiteral("Прозрачный фон\t\t“ДА”\r\n")), QStringLiteral("x.glm"));
    EXPECT_FALSE(russianLabel.ok);
    EXPECT_EQ(russianLabel.error.line, 22);
    // A Russian label is not taken as the optional row in an English file, so the reader reports
    // an extra line instead of a bad value.
    EXPECT_EQ(russianLabel.error.what, QStringLiteral("expected the end of the file"));
}

TEST(ParameterFileReader, RussianFileAndRussianMessages)
{
    QByteArray bytes = written(withText("Привет"), Russian);
    ASSERT_TRUE(parseParameterFile(bytes, QStringLiteral("x.glm")).ok);
    bytes.replace("\x93\xcd\xc5\xd2\x94", "\x93NO\x94");  // "“НЕТ”" replaced by the English word
    const ParameterFileReading reading = parseParameterFile(bytes, QStringLiteral("файл.glm"), Russian);
    ASSERT_FALSE(reading.ok);
    EXPECT_EQ(reading.error.line, 9);
    EXPECT_EQ(reading.error.message(Russian), QStringLiteral("файл.glm:9: ожидалось: одно из «“НЕТ”», «“ДА”»"));
}

TEST(ParameterFileReader, FilesOnDiskAreBoundedBeforeTheyAreRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("Hello-GIF.glm"));
    const QString huge = dir.filePath(QStringLiteral("huge.glm"));
    {
        QFile file(good);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(englishFile());
        QFile big(huge);
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(100 * 1024 * 1024));  // sparse: no disk is used
    }
    EXPECT_TRUE(readParameterFile(good).ok);

    // The size is checked before any byte is read: 100 MiB is above the 1048576-byte limit, and
    // the message carries the path but no line number.
    const ParameterFileReading tooLarge = readParameterFile(huge);
    EXPECT_FALSE(tooLarge.ok);
    EXPECT_EQ(tooLarge.error.message(English), huge + QStringLiteral(": the file is larger than 1048576 bytes"));

    // A file that cannot be opened is refused too, with a message rather than an exception.
    const ParameterFileReading missing = readParameterFile(dir.filePath(QStringLiteral("none.glm")));
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.error.message(English).contains(QStringLiteral("cannot be read")));
}
