// Choosing the language of the common dialogs from the system's code pages.

#include "localisation/LanguageState.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// One parameterised case: an ANSI/OEM code page pair and the class that classifyCodePages must
// return for it.
struct CodePageCase {
    CodePagePair pages;
    CodePageClass expected;
};

class CodePageClassification : public ::testing::TestWithParam<CodePageCase> {};

// The cases show the rule. A Cyrillic or Hebrew ANSI page decides alone: 1251 with OEM 437 is
// Cyrillic, and 1255 with OEM 866 stays Hebrew. ANSI 1252 falls back on the OEM page: 866 or 855
// gives Cyrillic, 862 gives Hebrew and 437 gives Other.
TEST_P(CodePageClassification, AnsiPageDecidesBeforeOemPage)
{
    EXPECT_EQ(classifyCodePages(GetParam().pages), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Pages, CodePageClassification,
                         ::testing::Values(CodePageCase{{1251, 866}, CodePageClass::Cyrillic},
                                           CodePageCase{{1251, 437}, CodePageClass::Cyrillic},
                                           CodePageCase{{1252, 437}, CodePageClass::Other},
                                           CodePageCase{{1252, 866}, CodePageClass::Cyrillic},
                                           CodePageCase{{1252, 855}, CodePageClass::Cyrillic},
                                           CodePageCase{{1255, 862}, CodePageClass::Hebrew},
                                           CodePageCase{{1252, 862}, CodePageClass::Hebrew},
                                           // The ANSI page wins: a Hebrew ANSI page with a
                                           // Cyrillic OEM page stays Hebrew.
                                           CodePageCase{{1255, 866}, CodePageClass::Hebrew},
                                           CodePageCase{{1250, 852}, CodePageClass::Other}));

// Each locale goes through codePagesOfLocale and then classifyCodePages. The streamed name shows
// which locale failed.
TEST(CodePagesOfLocale, CyrillicLocalesAreCyrillicClass)
{
    for (const char* name : {"ru_RU", "uk_UA", "be_BY", "bg_BG", "sr_RS", "kk_KZ", "mk_MK"})
        EXPECT_EQ(classifyCodePages(codePagesOfLocale(QLocale(QString::fromLatin1(name)))), CodePageClass::Cyrillic)
            << name;
}

TEST(CodePagesOfLocale, OtherLocales)
{
    EXPECT_EQ(classifyCodePages(codePagesOfLocale(QLocale(QStringLiteral("he_IL")))), CodePageClass::Hebrew);
    // Latin-script Serbian "sr_Latn_RS" gives Other while "sr_RS" gives Cyrillic, so the script
    // counts and not only the country. The "C" locale also gives Other.
    for (const char* name : {"en_US", "de_DE", "sr_Latn_RS", "pl_PL", "ja_JP", "C"})
        EXPECT_EQ(classifyCodePages(codePagesOfLocale(QLocale(QString::fromLatin1(name)))), CodePageClass::Other)
            << name;
    // Checks the ANSI page itself, not only its class.
    EXPECT_EQ(codePagesOfLocale(QLocale(QStringLiteral("en_US"))).ansi, 1252u);
}

// Restores the shared language state after each case.
class DialogLanguageTest : public ::testing::Test {
protected:
    // Clears the cached classification before resetting both languages to English, so every case
    // starts with nothing classified.
    void TearDown() override
    {
        resetSystemCodePageClassification();
        setCurrentLanguage(English);
        setDialogLanguage(English);
    }
};

TEST_F(DialogLanguageTest, RussianInterfaceOnCyrillicSystemGetsRussianDialogs)
{
    setCurrentLanguage(Russian);
    // The class is injected rather than read from the machine, so the result does not depend on
    // the host's code pages.
    setSystemCodePageClassForTesting(classifyCodePages({1251, 866}));
    // Russian dialogs need both a Russian interface and a Cyrillic system class. Switching the
    // interface back to English gives English dialogs on the same system.
    EXPECT_EQ(DecideDialogLanguage(), Russian);
    setCurrentLanguage(English);
    EXPECT_EQ(DecideDialogLanguage(), English);
}

TEST_F(DialogLanguageTest, RussianInterfaceElsewhereGetsEnglishDialogs)
{
    setCurrentLanguage(Russian);
    setSystemCodePageClassForTesting(classifyCodePages({1252, 437}));
    EXPECT_EQ(DecideDialogLanguage(), English);
    setSystemCodePageClassForTesting(classifyCodePages({1255, 862}));
    EXPECT_EQ(DecideDialogLanguage(), English);
    // 1252 with OEM 866 is Cyrillic through its OEM page, so the Russian interface gets Russian
    // dialogs again.
    setSystemCodePageClassForTesting(classifyCodePages({1252, 866}));
    EXPECT_EQ(DecideDialogLanguage(), Russian);
}

TEST_F(DialogLanguageTest, ClassificationHappensOnceOnFirstDecision)
{
    resetSystemCodePageClassification();
    // ASSERT stops the case if a classification is already cached, because the next step must be
    // the one that triggers it.
    ASSERT_FALSE(SystemCodePageClassified());
    setCurrentLanguage(Russian);
    const LanguageIndex first = DecideDialogLanguage();
    EXPECT_TRUE(SystemCodePageClassified());
    // The cached class comes from the machine's real code pages, so the expected dialog language
    // is derived from that class rather than fixed.
    EXPECT_EQ(SystemCodePageClass(), classifyCodePages(systemCodePages()));
    EXPECT_EQ(first, SystemCodePageClass() == CodePageClass::Cyrillic ? Russian : English);
}

}  // namespace
