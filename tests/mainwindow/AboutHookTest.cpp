/*
 * Checks that pressing F1 in the main window's memo and double-clicking the view window's title
 * bar each open exactly one About window, and that the window is placed over the main window both
 * times. A helper runs the user action while a 10 ms timer scans the top-level widgets, counts
 * each visible About window, records where it is heading and closes it. The About clock is
 * replaced with a fixed value so that placement does not depend on elapsed time. The original
 * clock is put back at the end.
 */
#include "MainWindowFixture.h"

#include "kit/KitTitleBar.h"
#include "kit/VornAbout.h"
#include "kit/VornMessages.h"
#include "kit/VornPlacement.h"

#include <QTimer>

namespace {

// Counts the About windows that open, and closes each at once.
int aboutOpenedBy(const std::function<void()>& act, QRect* target = nullptr)
{
    int opened = 0;
    QTimer watcher;
    // Checking closing() keeps a window that is already shutting down from being counted again on
    // the next tick.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* about = qobject_cast<TfrmAbout*>(widget); about && about->isVisible() && !about->closing()) {
                ++opened;
                if (target)
                    *target = about->targetGeometry();
                about->close();
            }
    });
    watcher.start(10);
    act();
    // Waits up to 10 s until no About window is open, so the count covers the whole action.
    EXPECT_TRUE(QTest::qWaitFor([] { return !AboutWindowOpen(); }, 10000));
    return opened;
}

TEST_F(MainWindowTest, F1AndTitleBarDoubleClickOpenAboutOverTheMainWindow)
{
    // The shared clock function is saved so the end of the test can put it back.
    const auto savedSeconds = AboutClockSeconds();
    AboutClockSeconds() = [] { return 30; };  // grows over the main window
    QRect target;
    EXPECT_EQ(aboutOpenedBy([this] { QTest::keyClick(window->Memo, Qt::Key_F1); }, &target), 1);
    const OwnerRect owner = OwnerRectOf(window.get());
    // The expected corner is computed by the same placement function from the work area, the main
    // window's rectangle and the About window's own size.
    EXPECT_EQ(target.topLeft(), PlaceOverOwner(WorkArea(), owner, target.width(), target.height()));

    // The view window's title bar: About opens over the main window all the same.
    KitTitleBar* bar = KitTitleBar::of(view.get());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(aboutOpenedBy([bar] { QTest::mouseDClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() / 2)); },
                            &target),
              1);
    // The owner is still the main window, even though the click was on the view window.
    EXPECT_EQ(target.topLeft(), PlaceOverOwner(WorkArea(), owner, target.width(), target.height()));
    AboutClockSeconds() = savedSeconds;
}

}  // namespace
