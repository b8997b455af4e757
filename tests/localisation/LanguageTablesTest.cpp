// The tables are compiled-in UTF-8; these cases catch a table whose special
// characters did not survive as single characters.

#include "localisation/VornLanguageEx.h"

#include <gtest/gtest.h>

TEST(LanguageTables, TypographicCharactersAreSingleCharacters)
{
    EXPECT_EQ(lt::BooleanTexts[1].in(English), QStringLiteral(u"\u201CYES\u201D"));
    EXPECT_EQ(lt::BooleanTexts[0].in(Russian).size(), 5);  // “НЕТ”
    EXPECT_EQ(lt::mnOpen.caption.in(English), QStringLiteral(u"Open\u2026"));
    EXPECT_EQ(lt::mnFonts.caption.in(English).front(), QChar(0x00AB));
    EXPECT_EQ(lt::FontsHelpMessage.in(English).count(QChar(0x2022)), 2);
    EXPECT_EQ(lt::PreviewPrompt.in(English).count(QChar('\r')), 1);
    EXPECT_EQ(lt::FirstAidMessage.in(English).count(QChar('\t')), 3);
}

TEST(LanguageTables, RussianLanguageTooltipUsesNoBreakSpaces)
{
    const QString hint = lt::mnLanguage.hint.in(Russian);
    EXPECT_EQ(hint.count(QChar(0x00A0)), 2);
    EXPECT_FALSE(hint.contains(QChar(' ')));
    EXPECT_EQ(lt::mnLanguage.hint.in(English), QStringLiteral("choice of interface language"));
}

TEST(LanguageTables, FirstAidRussianUsesLatinC)
{
    const QString text = lt::FirstAidMessage.in(Russian);
    EXPECT_TRUE(text.contains(QStringLiteral(u"вместе c \u00ABCTRL\u00BB")));
    EXPECT_FALSE(text.contains(QStringLiteral(u"вместе с \u00AB")));  // Cyrillic es
}

TEST(LanguageTables, SharedTextsHaveOneSource)
{
    // Purple and Fuchsia read the same in Russian; the channel names are the
    // colour names Red, Green and Blue.
    EXPECT_EQ(lt::ColorNames[6].in(Russian), lt::ColorNames[14].in(Russian));
    EXPECT_NE(lt::ColorNames[6].in(English), lt::ColorNames[14].in(English));
    EXPECT_EQ(lt::ChannelNames[0].in(Russian), QStringLiteral(u"Красный"));
    EXPECT_EQ(lt::ChannelNames[1].in(English), QStringLiteral("Green"));
    EXPECT_EQ(lt::ChannelNames[2].in(Russian), QStringLiteral(u"Синий"));
    EXPECT_EQ(lt::mnExit.caption.in(Russian), lt::ExitCaption.in(Russian));
    EXPECT_EQ(lt::mnHelp.caption.in(English), lt::HelpCaption.in(English));
}
