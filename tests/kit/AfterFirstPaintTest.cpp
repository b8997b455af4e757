// Work put off until a window's first paint: not before it, once after it,
// never for a window that is gone first.

#include "kit/AfterFirstPaint.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class CountedPaints : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(AfterFirstPaint, RunsOnceAfterTheFirstPaintOnly)
{
    CountedPaints window;
    window.resize(120, 80);
    int runs = 0;
    int paintsBeforeWork = 0;
    AfterFirstPaint(&window, [&] {
        ++runs;
        paintsBeforeWork = window.paints;
    });
    QApplication::processEvents();
    EXPECT_EQ(runs, 0);  // not shown, not painted
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 0; }));
    EXPECT_GE(paintsBeforeWork, 1);
    window.repaint();
    window.update();
    QApplication::processEvents();
    QTest::qWait(20);
    EXPECT_EQ(runs, 1);
}

TEST(AfterFirstPaint, NeverRunsForAWindowGoneBeforeItsWorkRan)
{
    int runs = 0;
    {
        QWidget window;
        AfterFirstPaint(&window, [&] { ++runs; });
        window.show();
        window.repaint();  // painted, the work not yet run by the event loop
    }
    QApplication::processEvents();
    QTest::qWait(20);
    EXPECT_EQ(runs, 0);
}

}  // namespace
