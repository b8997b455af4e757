// The colour lists' entries and the names the parameter file writes.

#include "localisation/StandardColorTable.h"

#include <gtest/gtest.h>

namespace {

// Index 0 is kept for the custom entry and named colours start at 1. Values keep red in the low
// byte, so 0x0000FF is entry 10 and 0xFF0000 is entry 13.
TEST(StandardColorTable, NamedColoursFindTheirEntry)
{
    EXPECT_EQ(standardColorIndex(0x000000), 1);
    EXPECT_EQ(standardColorIndex(0x808000), 7);
    EXPECT_EQ(standardColorIndex(0x0000FF), 10);
    EXPECT_EQ(standardColorIndex(0xFF0000), 13);
    EXPECT_EQ(standardColorIndex(0xFFFFFF), 16);
    // Every named entry must map back to its own index, which also means no two named entries
    // share a value.
    for (int i = 1; i < int(StandardColorTable.size()); ++i)
        EXPECT_EQ(standardColorIndex(StandardColorTable[std::size_t(i)].value), i) << i;
}

TEST(StandardColorTable, OtherColoursAreCustom)
{
    EXPECT_EQ(standardColorIndex(0x8080FF), 0);
    // A value one unit away from black is already custom, so matching is exact.
    EXPECT_EQ(standardColorIndex(0x000001), 0);
    // CustomColorValue itself also gives 0.
    EXPECT_EQ(standardColorIndex(CustomColorValue), 0);
}

TEST(StandardColorTable, ColorNames)
{
    EXPECT_EQ(colorName(0x808000, English), QStringLiteral("Teal"));
    EXPECT_EQ(colorName(0x0000FF, English), QStringLiteral("Red"));
    EXPECT_EQ(colorName(0x000080, Russian), QStringLiteral(u"Тёмно-бордовый"));
    // A colour with no name gets the Custom… text in the requested language.
    EXPECT_EQ(colorName(0x123456, English), QStringLiteral(u"Custom\u2026"));
    EXPECT_EQ(colorName(0x123456, Russian), QStringLiteral(u"Пользовательский\u2026"));
    // Purple and Fuchsia share their Russian name.
    EXPECT_EQ(colorName(0x800080, Russian), QStringLiteral(u"Пурпурный"));
    EXPECT_EQ(colorName(0xFF00FF, Russian), QStringLiteral(u"Пурпурный"));
    EXPECT_EQ(colorName(0xFF00FF, English), QStringLiteral("Fuchsia"));
}

}  // namespace
