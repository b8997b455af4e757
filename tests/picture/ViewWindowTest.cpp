// The view window: placeholder look, refresh, size read-out with the
// whole-picture indicator, placement at creation, Esc.

#include "app/SettingsValues.h"
#include "localisation/LanguageState.h"
#include "picture/PreviewPanel.h"
#include "picture/StatusReadout.h"
#include "picture/ViewPlacement.h"
#include "picture/ViewStatusLine.h"
#include "picture/uViewing.h"

#include "support/QtPrinters.h"

#include <QTest>
#include <gtest/gtest.h>

// Indicator 1 needs the label strictly narrower and strictly lower than the panel, else 0; with no
// text or the placeholder up, both read-outs are "0" and the indicator -1, whatever the sizes.
TEST(StatusReadout, WholePictureOnlyWhenStrictlySmallerBothWays)
{
    struct Case {
        bool hasText;
        bool placeholder;
        QSize label;
        QSize panel;
        StatusReadout expected;
    };
    const Case cases[] = {
        {true, false, {100, 40}, {200, 100}, {"100", "40", 1}},
        {true, false, {200, 40}, {200, 100}, {"200", "40", 0}},  // equal width is not visible
        {true, false, {100, 100}, {200, 100}, {"100", "100", 0}},
        {true, false, {300, 40}, {200, 100}, {"300", "40", 0}},
        {false, false, {5, 30}, {200, 100}, {"0", "0", -1}},
        {true, true, {900, 300}, {200, 100}, {"0", "0", -1}},
    };
    for (const Case& c : cases) {
        const StatusReadout r = statusReadout(c.hasText, c.placeholder, c.label, c.panel);
        EXPECT_EQ(r.width, c.expected.width);
        EXPECT_EQ(r.height, c.expected.height);
        EXPECT_EQ(r.indicator, c.expected.indicator);
    }
}

TEST(ViewPlacement, TopLeftWithTheRoomTheMainWindowLeavesUnlessStored)
{
    const QRect workArea(0, 0, 1280, 770);
    // With nothing stored the window sits at the work area's top left, 808 wide, which is 1280
    // less the main window's 472.
    EXPECT_EQ(viewWindowRect(workArea, QSize(472, 481), WindowPlaces{}), QRect(0, 0, 808, 770 - 240));

    WindowPlaces stored;
    // x goes in the high 16 bits and y in the low ones, so this is x 100, y 50; the size packs 640
    // by 300 the same way.
    stored.viewPosition = (100 << 16) | 50;
    stored.viewSize = (640 << 16) | 300;
    EXPECT_EQ(viewWindowRect(workArea, QSize(472, 481), stored), QRect(100, 50, 640, 300));

    // Stored off this screen, or larger than it: pulled back into the work area.
    stored.viewPosition = PackPlace(3000, 65535);
    // x 3000 and y 65535 lie past the 1280 by 770 area, so the 640 by 300 window moves to 640,
    // 470, with its right and bottom edges on the area's.
    EXPECT_EQ(viewWindowRect(workArea, QSize(472, 481), stored), QRect(1280 - 640, 770 - 300, 640, 300));
    stored.viewSize = PackPlace(4000, 2000);
    // A size larger than the area both ways is cut to the area, which leaves only 0, 0 for the
    // position.
    EXPECT_EQ(viewWindowRect(workArea, QSize(472, 481), stored), QRect(0, 0, 1280, 770));

    stored.viewSize = -1;  // a position alone is not enough
    EXPECT_EQ(viewWindowRect(workArea, QSize(472, 481), stored).topLeft(), QPoint(0, 0));
}

class ViewWindow : public ::testing::Test {
protected:
    // The language is global, so it is set before and after each test; otherwise one test's switch
    // to Russian would carry into the next.
    void SetUp() override { setCurrentLanguage(English); }
    void TearDown() override { setCurrentLanguage(English); }
    TfrmView view;
};

TEST_F(ViewWindow, PlaceholderShowsThePromptInItsDesignLook)
{
    view.enterPlaceholder();
    // The placeholder's read-out is statusReadout's placeholder case: 0, 0 and indicator -1.
    view.applyLanguage();
    const LabelLook& look = view.lblViewing.look();
    EXPECT_EQ(look.text, QStringLiteral(" Please input text\r for processing"));
    EXPECT_EQ(look.font.family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(look.font.pixelSize(), 96);
    EXPECT_TRUE(look.font.italic());
    EXPECT_EQ(look.fontColor, 0xC0C0C0u);
    EXPECT_EQ(look.shadowSize, 1);
    EXPECT_EQ(look.shadowPos, ShadowPosition::RightBottom);
    EXPECT_EQ(look.shadowColor, 0xFFFFFFu);
    EXPECT_EQ(view.stbViewing->widthValue(), QStringLiteral("0"));
    EXPECT_EQ(view.stbViewing->heightValue(), QStringLiteral("0"));
    EXPECT_EQ(view.stbViewing->indicator(), -1);
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Image of processed text"));

    // Applying the language again changes the prompt and title of a window already in the
    // placeholder.
    setCurrentLanguage(Russian);
    view.applyLanguage();
    EXPECT_EQ(view.lblViewing.look().text, QStringLiteral(" Пожалуйста, введите\r текст для обработки"));
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Изображение обрабатываемого текста"));
}

TEST_F(ViewWindow, FirstRefreshLeavesThePlaceholderAndSetsModified)
{
    view.enterPlaceholder();
    EXPECT_TRUE(view.isPlaceholder());
    EXPECT_FALSE(view.PictureModified);
    // One refresh leaves the placeholder: it empties the label, sets PictureModified and puts the
    // label at 2, 2 in the panel.
    view.refresh();
    EXPECT_FALSE(view.isPlaceholder());
    EXPECT_TRUE(view.lblViewing.look().text.isEmpty());
    EXPECT_TRUE(view.PictureModified);
    EXPECT_EQ(view.pnlViewing->labelPosition(), QPoint(2, 2));
    // An empty label reads 0 x 0 although it keeps the size of one space.
    EXPECT_EQ(view.stbViewing->widthValue(), QStringLiteral("0"));
    EXPECT_GT(view.lblViewing.width(), 2);
}

TEST_F(ViewWindow, ReadOutAndIndicatorFollowTheLabelAndTheWindowSize)
{
    // The window is shown and exposed at a known size, so label and panel have real sizes when the
    // read-out compares them.
    view.resize(575, 366);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.enterPlaceholder();
    view.refresh();
    view.lblViewing.setFont(QFont(QStringLiteral("DejaVu Sans"), 20));
    view.lblViewing.setText(QStringLiteral("Hello, wide world"));
    // The second refresh takes the new font and text into the read-out; at 575 by 366 the label
    // fits both ways, so the indicator is 1.
    view.refresh();
    EXPECT_EQ(view.stbViewing->widthValue(), QString::number(view.lblViewing.width()));
    EXPECT_EQ(view.stbViewing->heightValue(), QString::number(view.lblViewing.height()));
    EXPECT_EQ(view.stbViewing->indicator(), 1);
    EXPECT_EQ(view.stbViewing->indicatorTip(), QStringLiteral(" indication of the whole image: Yes |"));

    view.resize(123, 88);  // smaller than the picture
    // No refresh follows: the pending resize events alone must bring the indicator to 0.
    QCoreApplication::processEvents();
    EXPECT_EQ(view.stbViewing->indicator(), 0);
    EXPECT_EQ(view.stbViewing->indicatorTip(), QStringLiteral(" indication of the whole image: No |"));
}

TEST_F(ViewWindow, HintPageShowsLongHintsAndEmptyReturnsToInfo)
{
    // A non-empty hint switches to the hint page; an empty one goes back to the info page.
    view.showHint(QStringLiteral("open file with saved image settings"));
    EXPECT_TRUE(view.stbViewing->hintPageShown());
    view.showHint(QString());
    EXPECT_FALSE(view.stbViewing->hintPageShown());
}

TEST_F(ViewWindow, EscapeHidesTheWindow)
{
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_FALSE(view.isVisible());
}
