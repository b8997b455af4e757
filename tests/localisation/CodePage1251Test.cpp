// Writing texts in the Windows-1251 code page.

#include "localisation/CodePage1251.h"

#include <QTextCodec>

#include <gtest/gtest.h>

namespace {

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result.append(char(v));
    return result;
}

TEST(CodePage1251, TypographicCharacters)
{
    EXPECT_EQ(toWindows1251(QStringLiteral(u"\u201C\u201D")), bytes({0x93, 0x94}));
    EXPECT_EQ(toWindows1251(QStringLiteral(u"\u00AB\u00BB\u2026\u2022\u00A0")), bytes({0xAB, 0xBB, 0x85, 0x95, 0xA0}));
}

TEST(CodePage1251, Cyrillic)
{
    EXPECT_EQ(toWindows1251(QStringLiteral(u"Привет")), bytes({0xCF, 0xF0, 0xE8, 0xE2, 0xE5, 0xF2}));
    EXPECT_EQ(toWindows1251(QStringLiteral(u"ёЁа")), bytes({0xB8, 0xA8, 0xE0}));
    EXPECT_EQ(toWindows1251(QStringLiteral("Tab\there\r\n")), QByteArray("Tab\there\r\n"));
}

TEST(CodePage1251, OneQuestionMarkPerUnwritableCharacter)
{
    EXPECT_EQ(toWindows1251(QStringLiteral(u"日本")), QByteArray("??"));
    EXPECT_EQ(toWindows1251(QStringLiteral(u"a\U0001F600b")), QByteArray("a?b"));
    // Latin letters with accents are not in the code page and are not
    // replaced by their plain letters either.
    EXPECT_EQ(toWindows1251(QStringLiteral(u"éü")), QByteArray("??"));
    // A lone surrogate is one unwritable character.
    QString lone = QStringLiteral("x");
    lone.append(QChar(0xD83D));
    lone.append(QLatin1Char('y'));
    EXPECT_EQ(toWindows1251(lone), QByteArray("x?y"));
}

TEST(CodePage1251, DecodesWhatItWrites)
{
    const QString text = QStringLiteral(u"Параметры текста \u201CДА\u201D");
    EXPECT_EQ(fromWindows1251(toWindows1251(text)), text);
}

// The program's own table against the toolkit's codec, which it replaced:
// every byte read, every character of the Basic Multilingual Plane written,
// and a text with every kind of unwritable character.
TEST(CodePage1251, SameAsTheToolkitsCodec)
{
    QTextCodec* codec = QTextCodec::codecForName("windows-1251");
    ASSERT_NE(codec, nullptr);
    QByteArray everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte.append(char(b));
    EXPECT_EQ(fromWindows1251(everyByte), codec->toUnicode(everyByte));

    int differing = 0;
    for (char32_t u = 0; u < 0x10000; ++u) {
        if (u >= 0xD800 && u < 0xE000)
            continue;
        const QString one{QChar(char16_t(u))};
        // The codec drops the characters meant to be invisible (U+034F, say)
        // without a trace; the program writes its one "?" for them too.
        QByteArray expected = codec->fromUnicode(one);
        if (expected.size() != 1)
            expected = "?";
        if (toWindows1251(one) != expected && ++differing < 5)
            ADD_FAILURE() << "U+" << std::hex << unsigned(u);
    }
    EXPECT_EQ(differing, 0);

    const QString mixed = QStringLiteral(u"Ab\u0410\u00E9\U0001F600\u2122\u65E5\u0098z");
    EXPECT_EQ(toWindows1251(mixed), codec->fromUnicode(mixed));
}

}  // namespace
