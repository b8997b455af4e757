// The warning about characters that will not come out as typed: the mark at
// the right end of the view window's status line, its tooltip, and the
// coverage rule under it.

#include "localisation/LanguageState.h"
#include "picture/GlyphCoverage.h"
#include "picture/LabelLook.h"
#include "picture/ViewStatusLine.h"
#include "picture/uViewing.h"
#include "support/QtPrinters.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

class GlyphWarning : public ::testing::Test {
protected:
    void SetUp() override
    {
        setCurrentLanguage(English);
        view.show();
    }
    void TearDown() override { setCurrentLanguage(English); }

    void showText(const QString& text, const char* family = "Tahoma")
    {
        TextImageParams params = initialParams();
        params.Text = text;
        params.FontName = QString::fromLatin1(family);
        view.lblViewing.setText(text);
        view.lblViewing.setFont(pictureFont(params, 96));
        view.refresh();
    }
    QStringList tipLines() const { return view.stbViewing->glyphWarningTip().split(QChar(u'\n'), Qt::SkipEmptyParts); }

    TfrmView view;
};

}  // namespace

TEST_F(GlyphWarning, ACharacterTheFontLacksShowsTheMarkAndIsNamed)
{
    showText(QStringLiteral("Hello 日本"));
    EXPECT_TRUE(view.stbViewing->glyphWarningShown());
    // The mark's picture is looked up when the mark first shows, and it shows one.
    const auto* mark = view.stbViewing->findChild<QLabel*>(QStringLiteral("imgGlyphWarning"));
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->pixmap().isNull());
    const QStringList lines = tipLines();
    ASSERT_EQ(lines.size(), 2);  // the CJK characters are also outside the Cyrillic code page
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("The font “Tahoma” cannot draw 日 本; "))) << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("The parameter file writes “?” for 日 本"));
}

TEST_F(GlyphWarning, AnEmojiAddsTheQuestionMarkLine)
{
    showText(QStringLiteral("Привет 😀"), "DejaVu Sans");
    EXPECT_TRUE(view.stbViewing->glyphWarningShown());
    EXPECT_TRUE(tipLines().contains(QStringLiteral("The parameter file writes “?” for 😀")));
}

TEST_F(GlyphWarning, LatinAndCyrillicInAFontThatHasThemShowNoMark)
{
    const QString widthBefore = view.stbViewing->widthValue();
    showText(QStringLiteral("Hello, world\r\nПривет, мир «ё» — №1 &&"), "DejaVu Sans");
    EXPECT_FALSE(view.stbViewing->glyphWarningShown());
    EXPECT_TRUE(view.stbViewing->glyphWarningTip().isEmpty());

    // The mark comes and goes with the text; the read-out beside it is untouched.
    showText(QStringLiteral("日"), "DejaVu Sans");
    EXPECT_TRUE(view.stbViewing->glyphWarningShown());
    const QString width = view.stbViewing->widthValue();
    EXPECT_EQ(width, QString::number(view.lblViewing.width()));
    showText(QStringLiteral("plain"), "DejaVu Sans");
    EXPECT_FALSE(view.stbViewing->glyphWarningShown());
}

TEST_F(GlyphWarning, TooltipFollowsTheLanguage)
{
    showText(QStringLiteral("x 日"));
    setCurrentLanguage(Russian);
    view.applyLanguage();
    EXPECT_TRUE(tipLines().value(0).startsWith(QStringLiteral("Шрифт «Tahoma» не может нарисовать 日;"))) << tipLines().value(0).toStdString();
    EXPECT_EQ(tipLines().value(1), QStringLiteral("В файле параметров вместо 日 записывается «?»"));
}

TEST(GlyphCoverage, NamesTwentyCharactersThenAnEllipsis)
{
    QStringList many;
    for (int i = 0; i < 25; ++i)
        many << QString(QChar(0x4E00 + i));
    EXPECT_EQ(namedCharacters(many), many.mid(0, 20).join(QChar(u' ')) + QStringLiteral(" …"));
    EXPECT_EQ(namedCharacters(many.mid(0, 20)), many.mid(0, 20).join(QChar(u' ')));

    // Each character once, in text order; line breaks and tabs are not characters to draw.
    const GlyphCoverage coverage = glyphCoverage(QStringLiteral("日\r\n\t日本日"), pictureFont(initialParams(), 96));
    EXPECT_EQ(coverage.missing, (QStringList{"日", "本"}));
    EXPECT_EQ(coverage.unwritable, (QStringList{"日", "本"}));
}

// The preview keeps one check for the whole run; at every step it must answer
// exactly as a check made afresh for that text and font does.
TEST(GlyphCoverage, ACheckKeptAcrossTextsAndFontsAnswersAsAFreshOne)
{
    struct Step {
        const char* text;
        const char* family;
    };
    const Step steps[] = {
        {"Жaж日", "DejaVu Sans"},
        {"a\tЖ\r\n", "DejaVu Sans"},
        {"Жaж日", "Standard Symbols PS"},  // no Cyrillic in this face
        {"ж本Ж日", "Standard Symbols PS"},
        {"Жaж", "DejaVu Sans"},
        {"", "DejaVu Sans"},
        {"本\U0001F600本", "DejaVu Sans"},
    };
    GlyphCoverageCheck kept;
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.text) + " in " + step.family);
        QFont font(QString::fromLatin1(step.family));
        font.setPixelSize(20);
        const QString text = QString::fromUtf8(step.text);
        const GlyphCoverage fresh = glyphCoverage(text, font);
        const GlyphCoverage again = kept.coverage(text, font);
        EXPECT_EQ(again.missing, fresh.missing);
        EXPECT_EQ(again.fallbackFamilies, fresh.fallbackFamilies);
        EXPECT_EQ(again.unwritable, fresh.unwritable);
    }
    QFont symbols(QStringLiteral("Standard Symbols PS"));
    symbols.setPixelSize(20);
    EXPECT_EQ(kept.coverage(QStringLiteral("Жaж"), symbols).missing, (QStringList{"Ж", "ж"}));
}
