/*
 * Checks the frameless window with its drawn title bar: the client area and bar sharing the
 * height, the About hook reached by double-click, F1 and the window menu, the menu trimmed per
 * window kind, and buttons and colours following the frame style. Moving or sizing by mouse, keys
 * or size grip is checked too, each ending with the window pulled back inside the work area. The
 * fixture shows a window with a 300 by 200 client area at 100,100 before taking its title bar.
 */
#include "kit/KitTitleBar.h"
#include "kit/KitWindow.h"
#include "kit/KitWindowMenu.h"
#include "kit/ProgramIcon.h"
#include "kit/ShowAboutHook.h"
#include "kit/TooltipLook.h"
#include "kit/VornPlacement.h"
#include "support/ScreenMouse.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QSizeGrip>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Counts the calls of the About hook for one test and empties the slot after.
class AboutCounter {
public:
    // The lambda captures this in a process-wide slot, so the destructor must empty it before the
    // counter goes away, or a later About would write to a dead object.
    AboutCounter() { ShowAboutHookSlot() = [this] { ++calls; }; }
    ~AboutCounter() { ShowAboutHookSlot() = nullptr; }
    int calls = 0;
};

// Separators become "-" so a whole menu compares as one string list.
QStringList menuTexts(const KitTitleBar* bar)
{
    QStringList texts;
    for (const QAction* action : bar->windowMenu()->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// A 19-pixel italic caption font makes the bar taller than the default one; resizing with the
// keep-size menu variant matches the view window.
KitFrameStyle viewLikeStyle()
{
    KitFrameStyle style;
    style.captionFont = QFont(QStringLiteral("Times New Roman"));
    style.captionFont.setPixelSize(19);
    style.captionFont.setItalic(true);
    style.captionColor = QColor(0, 255, 255);
    style.resizable = true;
    style.menuVariant = WindowMenuVariant::KeepSize;
    return style;
}

class KitFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setTitleText(QStringLiteral("Image of processed text"));
        window.setClientSize(QSize(300, 200));
        window.move(100, 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        bar = window.titleBar();
    }

    // A point on the caption, clear of the bar's buttons.
    QPoint onCaption() const { return QPoint(bar->width() / 2, bar->height() / 2); }

    KitWindow window;
    KitTitleBar* bar = nullptr;
    const QRect area = WorkArea();
};

TEST_F(KitFrameTest, ClientAreaKeepsItsSizeUnderTheTitleBar)
{
    EXPECT_EQ(window.clientArea()->size(), QSize(300, 200));
    // The window is the client height plus the bar and nothing more, since it has no system frame.
    EXPECT_EQ(window.size(), QSize(300, 200 + bar->height()));
    EXPECT_EQ(bar->objectName(), QStringLiteral("titleBar"));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));

    // A larger caption font makes a higher bar; the client area does not shrink.
    const int oldBar = bar->height();
    window.setFrameStyle(viewLikeStyle());
    QApplication::processEvents();
    EXPECT_GT(bar->height(), oldBar);
    EXPECT_EQ(window.clientArea()->size(), QSize(300, 200));
    EXPECT_EQ(window.height(), 200 + bar->height());
}

TEST_F(KitFrameTest, DoubleClickOnTheTitleBarOpensAboutAndNeverMaximises)
{
    AboutCounter about;
    const QRect before = window.geometry();
    // The double-click calls the About hook exactly once and leaves the geometry as it was, so
    // nothing is maximised.
    QTest::mouseDClick(bar, Qt::LeftButton, {}, onCaption());
    EXPECT_EQ(about.calls, 1);
    EXPECT_FALSE(window.isMaximized());
    EXPECT_EQ(window.geometry(), before);

    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_EQ(about.calls, 2);
}

TEST_F(KitFrameTest, WindowMenuFollowsTheTrimming)
{
    const QString close = QStringLiteral("&Close\tAlt+F4");
    const QString about = QStringLiteral("&About...");
    const QString sep = QStringLiteral("-");

    // With false the menu has no Size item; true adds it after Move, and the main-window trim puts
    // Minimize there instead, with a separator before Close.
    TrimSystemMenu(&window, false);
    EXPECT_EQ(menuTexts(bar), (QStringList{"&Move", close, sep, about}));
    TrimSystemMenu(&window, true);
    EXPECT_EQ(menuTexts(bar), (QStringList{"&Move", "&Size", close, sep, about}));
    TrimMainWindowMenu(&window);
    EXPECT_EQ(menuTexts(bar), (QStringList{"&Move", "Mi&nimize", sep, close, sep, about}));

    // The view window: keep-size, then Close taken out, close button with it.
    TrimSystemMenu(&window, true);
    // Removing Close also drops the separator after it and hides the close button, while the menu
    // keeps its keep-size variant.
    RemoveCloseCommand(&window);
    EXPECT_EQ(menuTexts(bar), (QStringList{"&Move", "&Size", sep, about}));
    EXPECT_TRUE(bar->findChild<QAbstractButton*>(QStringLiteral("btnClose"))->isHidden());
    EXPECT_EQ(window.frameStyle().menuVariant, WindowMenuVariant::KeepSize);
    EXPECT_FALSE(window.frameStyle().closeCommand);

    const QAction* last = bar->windowMenu()->actions().last();
    // The About item is told apart by its data, the command id, not by its text.
    EXPECT_EQ(last->data().toInt(), AboutCommandId);
}

TEST_F(KitFrameTest, AboutAndCloseFromTheWindowMenu)
{
    AboutCounter about;
    QAction* aboutItem = nullptr;
    QAction* closeItem = nullptr;
    // Items are found by object name, so the check does not rest on their texts.
    for (QAction* action : bar->windowMenu()->actions()) {
        if (action->objectName() == QLatin1String("mnWindowAbout"))
            aboutItem = action;
        if (action->objectName() == QLatin1String("mnWindowClose"))
            closeItem = action;
    }
    ASSERT_TRUE(aboutItem && closeItem);
    aboutItem->trigger();
    QApplication::processEvents();
    EXPECT_EQ(about.calls, 1);
    closeItem->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(KitFrameTest, ButtonsFollowTheStyle)
{
    auto* minimize = bar->findChild<QAbstractButton*>(QStringLiteral("btnMinimize"));
    auto* close = bar->findChild<QAbstractButton*>(QStringLiteral("btnClose"));
    ASSERT_TRUE(minimize && close && bar->findChild<QAbstractButton*>(QStringLiteral("btnWindowMenu")));
    // Under the default style the minimize button is hidden and close is shown; setFrameStyle
    // changes that at once, without running the event loop.
    EXPECT_TRUE(minimize->isHidden());
    EXPECT_FALSE(close->isHidden());

    KitFrameStyle style;
    style.minimizeButton = true;
    style.menuVariant = WindowMenuVariant::MainWindow;
    window.setFrameStyle(style);
    EXPECT_FALSE(minimize->isHidden());

    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(KitFrameTest, ActiveBarShowsTheGradientInactiveAPlainFill)
{
    bar->setActiveLook(true);
    // grab renders the bar off-screen in each look, so the two images have the same size and can
    // be compared pixel by pixel.
    const QImage active = bar->grab().toImage();
    bar->setActiveLook(false);
    const QImage inactive = bar->grab().toImage();
    ASSERT_EQ(active.size(), inactive.size());
    EXPECT_NE(active, inactive);

    // Along the top row (above the buttons and the caption) the active bar
    // changes colour from left to right and the inactive one does not.
    const int right = active.width() - 1;
    const QColor startColor = QColor(0, 0, 255);
    EXPECT_NE(active.pixelColor(0, 0), active.pixelColor(right, 0));
    // The leftmost pixel is already past pure blue while the rightmost equals gradientEnd.
    EXPECT_NE(active.pixelColor(0, 0), startColor);  // already a step into the gradient
    EXPECT_EQ(active.pixelColor(right, 0).rgb(), bar->gradientEnd().rgb());
    EXPECT_EQ(inactive.pixelColor(0, 0), inactive.pixelColor(right, 0));
    EXPECT_EQ(inactive.pixelColor(0, 0).rgb(), bar->inactiveFill().rgb());
}

// The program hands its icon to the window system only after the main
// window's first paint; a title bar drawn before that shows the same icon.
TEST_F(KitFrameTest, TheTitleBarShowsTheProgramsIconBeforeTheWindowSystemHasIt)
{
    // With no application icon yet, the bar must already draw what it draws with ProgramIcon, and
    // a different icon must change it.
    ASSERT_TRUE(QApplication::windowIcon().isNull());
    const QImage before = bar->grab().toImage();
    QApplication::setWindowIcon(ProgramIcon());
    const QImage withIcon = bar->grab().toImage();
    QPixmap red(16, 16);
    red.fill(Qt::red);
    QApplication::setWindowIcon(QIcon(red));
    const QImage withOther = bar->grab().toImage();
    // The icon is cleared before the checks, so a failed check cannot leave it set for later
    // tests.
    QApplication::setWindowIcon(QIcon());
    EXPECT_EQ(before, withIcon);
    EXPECT_NE(before, withOther);
}

TEST_F(KitFrameTest, ActivationChangesTheLook)
{
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    // Activation is up to the window system, so the rest is skipped where it is not granted.
    if (!window.isActiveWindow())
        GTEST_SKIP() << "this platform does not activate windows";
    EXPECT_TRUE(bar->activeLook());
    KitWindow other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    EXPECT_FALSE(bar->activeLook());
}

TEST_F(KitFrameTest, DraggingTheTitleBarOffTheWorkAreaSnapsBack)
{
    const QPoint grab = onCaption();
    QTest::mousePress(bar, Qt::LeftButton, {}, grab);
    QTest::mouseMove(bar, grab - QPoint(250, 0));
    // While the button is held the window follows the mouse freely: 100 minus 250 gives x -150,
    // off the work area.
    EXPECT_EQ(window.pos(), QPoint(-150, 100));  // the window follows the mouse
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grab);
    // Although the release is sent at the press point, the window is not moved back to 100: x
    // snaps to the work area's left and y stays 100.
    EXPECT_EQ(window.pos(), QPoint(area.left(), 100));

    // Dragged above the work area: back at its top edge.
    QTest::mousePress(bar, Qt::LeftButton, {}, grab);
    QTest::mouseMove(bar, grab + QPoint(0, -150));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grab);
    // This drag starts from the snapped place; 150 up takes the top above the work area, and the
    // release puts it on the top edge.
    EXPECT_EQ(window.pos().y(), area.top());
}

// A window system may report a new window's place only once it has been
// moved: until then the window believes it is elsewhere than on the screen.
// The mouse events know where the window really is; the first drag follows them.
TEST_F(KitFrameTest, FirstDragMovesByTheMousesTravelFromWhereTheWindowReallyIs)
{
    // The reported place and the place on the screen differ by 230,140; sendMouseAt gives each
    // event the local point grab but the screen point passed in.
    const QPoint onScreen = window.pos() + QPoint(230, 140);  // where the window really shows
    const QPoint grab = onCaption();
    const QPoint inWindow = bar->mapTo(&window, grab);
    const auto send = [this, grab](QEvent::Type type, QPoint screen, Qt::MouseButtons buttons) {
        sendMouseAt(bar, type, grab, screen, buttons);
    };
    const QPoint pressed = onScreen + inWindow;
    send(QEvent::MouseButtonPress, pressed, Qt::LeftButton);
    send(QEvent::MouseMove, pressed + QPoint(10, 5), Qt::LeftButton);
    // The new place is the press's screen point minus the grab's offset in the window, plus the
    // 10,5 travel, not pos() plus the travel.
    EXPECT_EQ(window.pos(), onScreen + QPoint(10, 5));
    send(QEvent::MouseButtonRelease, pressed + QPoint(10, 5), Qt::NoButton);
    EXPECT_EQ(window.pos(), onScreen + QPoint(10, 5));
}

TEST_F(KitFrameTest, MoveFromTheMenuByKeysAndEscapeCancels)
{
    // beginMove enters a keyboard mode; each arrow key moves 8 pixels, so Right and Down take
    // 100,100 to 108,108 and Return ends the mode.
    bar->beginMove();
    ASSERT_TRUE(bar->inMoveSizeMode());
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Down);
    QTest::keyClick(bar, Qt::Key_Return);
    EXPECT_FALSE(bar->inMoveSizeMode());
    EXPECT_EQ(window.pos(), QPoint(108, 108));

    bar->beginMove();
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(bar, Qt::Key_Up);
    // Escape restores the place the mode began from, undoing 160 pixels of Up.
    QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_EQ(window.pos(), QPoint(108, 108));

    // Moved above the top with the keys: pulled back when the move ends.
    bar->beginMove();
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(bar, Qt::Key_Up);
    QTest::keyClick(bar, Qt::Key_Return);
    // Confirmed instead, the top ends at y -52 (108 minus 160), and the end of the move pulls it
    // to the work area's top with x kept.
    EXPECT_EQ(window.pos(), QPoint(108, area.top()));
}

TEST_F(KitFrameTest, SizeFromTheMenuKeepsTheMinimum)
{
    window.setMinimumSize(200, 150);
    const QSize before = window.size();
    bar->beginSize();
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Return);
    EXPECT_EQ(window.size(), before + QSize(8, 0));

    bar->beginSize();
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(bar, Qt::Key_Left);
    QTest::keyClick(bar, Qt::Key_Return);
    // Forty Left steps would take 320 pixels off; the width stops at the 200 minimum.
    EXPECT_EQ(window.width(), 200);
}

TEST_F(KitFrameTest, EndOfAResizeThroughTheSizeGripKeepsTheWindowInside)
{
    // Like the view window, which brings its own grip in its status line.
    auto* column = new QVBoxLayout(window.clientArea());
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch(1);
    auto* grip = new QSizeGrip(window.clientArea());
    grip->setFixedSize(16, 16);
    column->addWidget(grip, 0, Qt::AlignRight);
    window.setFrameStyle(viewLikeStyle());
    // Partly off the screen's left edge, put there by the program, not the user.
    window.move(area.left() - 50, 100);
    QApplication::processEvents();
    // With the client's own grip present, the frame adds none of its own.
    ASSERT_EQ(window.findChildren<QSizeGrip*>().size(), 1);  // no second grip of the frame's

    const QPoint inGrip(8, 8);
    QTest::mousePress(grip, Qt::LeftButton, {}, inGrip);
    QTest::mouseMove(grip, inGrip + QPoint(40, 30));
    // Dragging the grip by 40,30 grows the client to 340 by 230, and the window stays partly off
    // the screen while the button is held.
    EXPECT_EQ(window.size(), QSize(340, 230 + window.titleBar()->height()));
    EXPECT_EQ(window.x(), area.left() - 50);  // still where it was while sizing
    QTest::mouseRelease(grip, Qt::LeftButton, {}, inGrip + QPoint(40, 30));
    // Only the release ends the resize and pulls the left edge to the work area, y unchanged.
    EXPECT_EQ(window.pos(), QPoint(area.left(), 100));
}

TEST(KitFrame, ResizableWindowWithoutAGripGetsOne)
{
    KitWindow window;
    KitFrameStyle style;
    style.resizable = true;
    window.setFrameStyle(style);
    window.setClientSize(QSize(200, 100));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A resizable frame whose client brings no grip gets one named kitSizeGrip, flush with the
    // window's bottom-right corner.
    auto* grip = window.findChild<QSizeGrip*>(QStringLiteral("kitSizeGrip"));
    ASSERT_NE(grip, nullptr);
    EXPECT_TRUE(grip->isVisible());
    EXPECT_EQ(grip->geometry().bottomRight(), window.rect().bottomRight());
}

TEST(TooltipLook, YellowWithNavyTimesNewRoman)
{
    InstallTooltipLook();
    QWidget owner;
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    QToolTip::showText(owner.mapToGlobal(QPoint(5, 5)), QStringLiteral(" a tip |"), &owner);
    QWidget* tip = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The tip label is a private toolkit class, found among the top-level widgets by its class
        // name.
        if (widget->inherits("QTipLabel"))
            tip = widget;
    }
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->palette().color(QPalette::ToolTipBase), QColor(255, 255, 0));
    EXPECT_EQ(tip->palette().color(QPalette::ToolTipText), QColor(0, 0, 128));
    EXPECT_EQ(tip->font().family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(tip->font().pointSize(), 10);
    QToolTip::hideText();
}

}  // namespace
