// Writing texts in the Windows-1251 code page.

#include "localisation/CodePage1251.h"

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

}  // namespace
