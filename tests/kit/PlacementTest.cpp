/*
 * Checks the window-placement helpers against tables of made-up rectangles. The tables cover where
 * a window of a given size lands on a work area for each horizontal and vertical mode, where it
 * lands over an owner, and how a window lying partly outside is pulled back. Each helper returns a
 * top-left corner as a pure function, so results do not depend on the machine. Only the last tests
 * touch the real primary screen and a real dialog.
 */
#include "kit/DialogInWorkArea.h"
#include "kit/VornPlacement.h"

#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The three work areas are x, y, width, height: a bare screen, one with sixty pixels taken on the
// left, and one with forty taken at the top.
const QRect Screen(0, 0, 1280, 800);
const QRect LeftTaskBar(60, 0, 1220, 800);   // task bar on the left
const QRect TopTaskBar(0, 40, 1280, 760);    // task bar at the top

struct OnWorkAreaCase {
    const char* what;
    QRect workArea;
    int width, height, horizontal, vertical;
    QPoint expected;
};

class PlaceOnWorkAreaTest : public ::testing::TestWithParam<OnWorkAreaCase> {};

TEST_P(PlaceOnWorkAreaTest, GivesTheCorner)
{
    const OnWorkAreaCase& c = GetParam();
    EXPECT_EQ(PlaceOnWorkArea(c.workArea, c.width, c.height, c.horizontal, c.vertical), c.expected) << c.what;
}

// Centring halves the spare room, so 400 by 300 on the screen gives (1280 - 400) / 2 = 440 and
// (800 - 300) / 2 = 250. With the left task bar the expected 410 is (1220 - 400) / 2 with no 60
// added. A bottom placement on the top task bar gives 760 - 200 = 560, again without the 40.
INSTANTIATE_TEST_SUITE_P(Cases, PlaceOnWorkAreaTest, ::testing::Values(
    OnWorkAreaCase{"centred", Screen, 400, 300, PlaceCenter, PlaceCenter, {440, 250}},
    OnWorkAreaCase{"odd room halves toward zero", Screen, 401, 301, PlaceCenter, PlaceCenter, {439, 249}},
    OnWorkAreaCase{"larger than the work area", Screen, 1500, 900, PlaceCenter, PlaceCenter, {0, 0}},
    OnWorkAreaCase{"wider only", Screen, 1281, 100, PlaceCenter, PlaceCenter, {0, 350}},
    OnWorkAreaCase{"left task bar: centred from the screen's left edge", LeftTaskBar, 400, 300, PlaceCenter, PlaceCenter, {410, 250}},
    OnWorkAreaCase{"left task bar: left is the work area's edge", LeftTaskBar, 400, 300, PlaceLeft, PlaceTop, {60, 0}},
    OnWorkAreaCase{"main window's corner", Screen, 466, 480, PlaceRight, PlaceBottom, {814, 320}},
    OnWorkAreaCase{"top task bar: right top", TopTaskBar, 300, 200, PlaceRight, PlaceTop, {980, 40}},
    OnWorkAreaCase{"top task bar: bottom uses the height only", TopTaskBar, 300, 200, PlaceLeft, PlaceBottom, {0, 560}},
    OnWorkAreaCase{"right of a window too wide", Screen, 1300, 100, PlaceRight, PlaceTop, {0, 0}},
    OnWorkAreaCase{"empty work area", QRect(0, 0, 0, 0), 200, 100, PlaceCenter, PlaceCenter, {0, 0}},
    OnWorkAreaCase{"modes of the other axis count as none", Screen, 200, 100, PlaceTop, PlaceLeft, {0, 0}}));

struct OverOwnerCase {
    const char* what;
    OwnerRect owner;
    int width, height;
    QPoint expected;
};

class PlaceOverOwnerTest : public ::testing::TestWithParam<OverOwnerCase> {};

TEST_P(PlaceOverOwnerTest, CentresOverTheOwnerOrTheWorkArea)
{
    const OverOwnerCase& c = GetParam();
    // Over an owner of width 600 and height 400 at (100, 50), a 200 by 100 window lands at 100 +
    // (600 - 200) / 2 = 300 and 50 + (400 - 100) / 2 = 200. An owner smaller than the window on
    // either side, or the no-owner marker, falls back to centring on the screen, (1280 - 200) / 2
    // = 540.
    EXPECT_EQ(PlaceOverOwner(Screen, c.owner, c.width, c.height), c.expected) << c.what;
}

// OwnerRect is left, top, height, width.
INSTANTIATE_TEST_SUITE_P(Cases, PlaceOverOwnerTest, ::testing::Values(
    OverOwnerCase{"over the owner", {100, 50, 400, 600}, 200, 100, {300, 200}},
    OverOwnerCase{"odd room halves toward zero", {100, 50, 401, 601}, 200, 100, {300, 200}},
    OverOwnerCase{"owner partly off the screen", {-300, -100, 400, 600}, 200, 100, {-100, 50}},
    OverOwnerCase{"owner lower than the window only", {100, 50, 90, 600}, 200, 100, {540, 350}},
    OverOwnerCase{"owner narrower than the window only", {100, 50, 400, 150}, 200, 100, {540, 350}},
    OverOwnerCase{"owner of the same size", {10, 20, 100, 200}, 200, 100, {10, 20}},
    OverOwnerCase{"no owner", {-1, -1, 0, -1}, 200, 100, {540, 350}},
    OverOwnerCase{"no owner, window without height", {-1, -1, 0, -1}, 0, 0, {640, 400}}));

struct KeepCase {
    const char* what;
    QRect workArea;
    int left, top, width, height;
    QPoint expected;
};

class KeepInWorkAreaTest : public ::testing::TestWithParam<KeepCase> {};

TEST_P(KeepInWorkAreaTest, PullsTheWindowBack)
{
    const KeepCase& c = GetParam();
    // The right limit is the work area's width minus the window's, so 1280 - 200 = 1080 on the
    // screen and 1220 - 200 = 1020 with the left task bar. The bottom limit on the top task bar is
    // 760 - 100 = 660, and a window larger than the work area goes to (0, 0).
    EXPECT_EQ(KeepInWorkArea(c.workArea, c.left, c.top, c.width, c.height), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, KeepInWorkAreaTest, ::testing::Values(
    KeepCase{"inside stays", Screen, 100, 100, 200, 100, {100, 100}},
    KeepCase{"one pixel over the right edge touches it", Screen, 1081, 100, 200, 100, {1080, 100}},
    KeepCase{"within the margin of the right edge touches it", Screen, 1080, 100, 200, 100, {1080, 100}},
    KeepCase{"clear of the margin stays", Screen, 1079, 100, 200, 100, {1079, 100}},
    KeepCase{"above the top snaps to the top", Screen, 100, -40, 200, 100, {100, 0}},
    KeepCase{"on the left margin snaps to the edge", Screen, 0, 0, 200, 100, {0, 0}},
    KeepCase{"below the bottom", Screen, 100, 750, 200, 100, {100, 700}},
    KeepCase{"left task bar: the left edge is the work area's", LeftTaskBar, 30, 100, 200, 100, {60, 100}},
    KeepCase{"left task bar: the right limit is the width", LeftTaskBar, 1100, 100, 200, 100, {1020, 100}},
    KeepCase{"top task bar: above the work area", TopTaskBar, 100, 10, 200, 100, {100, 40}},
    KeepCase{"top task bar: the bottom limit is the height", TopTaskBar, 100, 700, 200, 100, {100, 660}},
    KeepCase{"window larger than the work area", Screen, 300, 300, 1500, 900, {0, 0}},
    KeepCase{"no work area at all", QRect(0, 0, 0, 0), 300, 300, 200, 100, {0, 0}}));

TEST(WorkArea, IsThePrimaryScreensAvailableArea)
{
    // Only what holds on any machine is tested: the area is not empty, and a point far past its
    // bottom-right corner comes back inside it.
    const QRect area = WorkArea();
    EXPECT_FALSE(area.isEmpty());
    // Whatever the screen, a window placed on it and kept in it lands inside.
    const QPoint place = KeepInWorkArea(area, area.right() + 500, area.bottom() + 500, 100, 50);
    EXPECT_TRUE(area.contains(place)) << place.x() << "," << place.y();
}

}  // namespace

// A toolkit dialog is fitted into the work area: moved back in, and never
// larger than the work area.
TEST(DialogInWorkArea, FitsTheFrameIntoTheWorkArea)
{
    const QRect work(0, 0, 1600, 1000);
    struct Case {
        QRect frame, fitted;
    } cases[] = {
        {{100, 100, 500, 400}, {100, 100, 500, 400}},    // inside: unchanged
        {{1400, 100, 500, 400}, {1100, 100, 500, 400}},  // past the right edge
        {{100, 900, 500, 400}, {100, 600, 500, 400}},    // past the bottom
        {{-50, -20, 500, 400}, {0, 0, 500, 400}},        // past the left and top
        {{300, 200, 2000, 1200}, {0, 0, 1600, 1000}},    // larger than the work area
    };
    // In a 1600 by 1000 work area, a frame at 1400 with width 500 passes 1600, so it moves to 1600
    // - 500 = 1100; a frame larger than the area becomes the area itself.
    for (const Case& c : cases)
        EXPECT_EQ(FitIntoWorkArea(work, c.frame), c.fitted) << c.frame.x() << "," << c.frame.y();
}

TEST(DialogInWorkArea, ADialogThatGrowsPastTheEdgeIsPulledBack)
{
    QDialog dialog;
    // Attached before showing, so the check covers a resize made after the dialog is on screen,
    // not only its first placement.
    KeepDialogInWorkArea(dialog);
    const QRect work = WorkArea();
    dialog.resize(300, 200);
    dialog.move(work.right() - 320, work.top() + 50);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.resize(600, 200);  // as "Options >>" widens the print dialog
    // Lets the resize and any move it triggers be handled before the frame is checked; the width
    // must stay 600, so only the position may change.
    QCoreApplication::processEvents();
    EXPECT_TRUE(work.contains(dialog.frameGeometry())) << dialog.frameGeometry().x() << "+" << dialog.frameGeometry().width();
    EXPECT_EQ(dialog.width(), 600);
}
