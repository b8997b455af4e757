// The font-name list, the fonts viewer's answer, and the style and alignment buttons.

#include "MainWindowFixture.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace {

TEST(FontNameList, SortedWithoutRegardToCaseEachNameOnce)
{
    const QStringList sorted = FontNameBox::sortedFamilies(
        {QStringLiteral("beta"), QStringLiteral("Alpha"), QStringLiteral("alpha"), QStringLiteral("Gamma"), QStringLiteral("BETA")});
    EXPECT_EQ(sorted, (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("Gamma")}));
}

TEST_F(MainWindowTest, FontNameListHoldsTheScreensFamiliesAndSelectsByNameWithoutRegardToCase)
{
    FontNameBox* list = font().cmbFontName;
    EXPECT_EQ(list->count(), FontNameBox::sortedFamilies(QFontDatabase::families()).size());
    list->selectName(QStringLiteral("dejavu SANS"));
    EXPECT_EQ(list->currentText(), QStringLiteral("DejaVu Sans"));
    list->selectName(QStringLiteral("No Such Family"));
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_FALSE(list->longestFontName().isEmpty());
}

TEST_F(MainWindowTest, FontNameListKeepsItsChoiceWhenTheInstalledFontsChange)
{
    FontNameBox* list = font().cmbFontName;
    list->selectName(QStringLiteral("Liberation Serif"));
    const int count = list->count();
    emit qGuiApp->fontDatabaseChanged();
    EXPECT_EQ(list->count(), count);
    EXPECT_EQ(list->currentText(), QStringLiteral("Liberation Serif"));
}

TEST_F(MainWindowTest, FontsViewerChoiceIsAppliedAndCancelChangesNothing)
{
    FontNameBox* list = font().cmbFontName;
    const int serif = list->findText(QStringLiteral("Liberation Serif"));
    ASSERT_GE(serif, 0);
    int shownIndex = -2;
    window->FontsViewer = [&](int current) {
        shownIndex = current;
        return -1;
    };
    QTest::mouseClick(font().btnFontName, Qt::LeftButton);
    EXPECT_EQ(shownIndex, list->currentIndex());
    EXPECT_TRUE(view->isPlaceholder());

    window->FontsViewer = [serif](int) { return serif; };
    window->mnFontsClick();
    EXPECT_EQ(list->currentIndex(), serif);
    EXPECT_EQ(window->params().FontName, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(label().look().font.family(), QStringLiteral("Liberation Serif"));
}

TEST_F(MainWindowTest, StyleButtonsToggleAndAlignmentButtonsStayPressed)
{
    QTest::keyClicks(window->Memo, QStringLiteral("a"));
    QTest::mouseClick(font().btnCenter, Qt::LeftButton);
    QTest::mouseClick(font().btnCenter, Qt::LeftButton);
    EXPECT_TRUE(font().btnCenter->isChecked());
    EXPECT_EQ(window->params().Alignment, TextAlignment::Center);
    QTest::mouseClick(font().btnRight, Qt::LeftButton);
    EXPECT_EQ(window->params().Alignment, TextAlignment::Right);
    EXPECT_EQ(label().look().alignment, TextAlignment::Right);

    QTest::mouseClick(font().btnBold, Qt::LeftButton);
    QTest::mouseClick(font().btnStrikeout, Qt::LeftButton);
    EXPECT_EQ(window->params().FontStyle, FontStyleBits::Bold | FontStyleBits::Strikeout);
    EXPECT_TRUE(label().look().font.bold());
    EXPECT_TRUE(label().look().font.strikeOut());
    QTest::mouseClick(font().btnBold, Qt::LeftButton);
    EXPECT_FALSE(font().btnBold->isChecked());
    EXPECT_EQ(window->params().FontStyle, FontStyleBits::Strikeout);
    EXPECT_FALSE(label().look().font.bold());
}

}  // namespace
