#include "DialogTestSupport.h"

#include "kit/ShadowedLabel.h"
#include "kit/VornCursor.h"
#include "kit/VornLoading.h"
#include "kit/VornPlacement.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

TEST(Splash, WidthWordAndPlaceFollowTheLanguage)
{
    EXPECT_EQ(LoadingWidthFor(English), 446);
    EXPECT_EQ(LoadingWidthFor(Russian), 467);
    struct Case {
        LanguageIndex language;
        int width;
        const char* word;
    };
    for (const Case& c : {Case{English, 446, "Loading..."}, Case{Russian, 467, "Загрузка..."}}) {
        LanguageForTest language(c.language);
        TfrmLoading splash;
        EXPECT_EQ(splash.size(), QSize(c.width, 134));
        EXPECT_EQ(splash.lblLoading->text(), QString::fromUtf8(c.word));
        EXPECT_EQ(splash.pos(), PlaceOnWorkArea(WorkArea(), c.width, 134, PlaceCenter, PlaceCenter));
        EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(ProgramCursorOf(&splash), int(cur3DWait));
        EXPECT_EQ(ProgramCursorOf(splash.pnlWorkingPanel), int(cur3DWait));
        // The word fits inside the white panel beside the icon.
        EXPECT_LE(splash.lblLoading->geometry().right(), splash.pnlWorkingPanel->width()) << c.width;
        EXPECT_EQ(splash.imgIcon->geometry(), QRect(7, 7, 64, 64));
    }
}

// The shadowed word is laid out when it is measured or painted; changes made
// one after another all count.
TEST(Splash, ShadowedWordMeasuresEveryChange)
{
    ShadowedLabel label;
    label.setText(QStringLiteral("Loading..."));
    QFont font = label.font();
    font.setPixelSize(20);
    label.setFont(font);
    const QSize plain = label.textSize();
    ASSERT_GT(plain.width(), 0);

    font.setPixelSize(40);
    label.setFont(font);
    label.setShadow(Qt::yellow, 3, ShadowPosition::RightBottom);
    const QSize large = label.textSize();
    EXPECT_GT(large.height(), plain.height() + 3);
    label.setShadow(Qt::yellow, 0, ShadowPosition::RightBottom);
    EXPECT_EQ(label.textSize() + QSize(3, 3), large);

    label.setText(QStringLiteral("Loading...\rLoading..."));
    EXPECT_GT(label.textSize().height(), large.height());
    label.adjustSizeToText();
    EXPECT_EQ(label.size(), label.textSize());
}

TEST(Splash, ShownUntilClosedOnce)
{
    EXPECT_EQ(SplashWindow(), nullptr);
    ShowSplash();
    QPointer<TfrmLoading> splash = SplashWindow();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    // It is on the screen, painted, before start-up goes on to build the windows.
    ASSERT_NE(splash->windowHandle(), nullptr);
    EXPECT_TRUE(splash->windowHandle()->isExposed());
    ShowSplash();  // a second call changes nothing
    EXPECT_EQ(SplashWindow(), splash);
    CloseSplash();
    EXPECT_EQ(SplashWindow(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&splash] { return splash.isNull(); }, 2000));
    CloseSplash();  // nothing left to close
}

TEST(Splash, WaitingForTheScreenEndsForAWindowThatIsNotShown)
{
    QWidget shown;
    shown.resize(100, 50);
    shown.show();
    EXPECT_TRUE(WaitUntilOnScreen(&shown, SplashShowWaitMs));
    EXPECT_TRUE(shown.windowHandle()->isExposed());

    QWidget hidden;
    hidden.resize(100, 50);
    hidden.winId();  // a window of its own that never goes on the screen
    EXPECT_FALSE(WaitUntilOnScreen(&hidden, SplashShowWaitMs));
    shown.hide();
    EXPECT_FALSE(WaitUntilOnScreen(&shown, SplashShowWaitMs));
}

}  // namespace
