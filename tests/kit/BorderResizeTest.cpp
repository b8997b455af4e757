// Resizing a sizable window by its borders: the rule for what a point grabs
// and where the edges go, then a real window resized from every edge and corner.

#include "kit/BorderResize.h"
#include "kit/KitTitleBar.h"
#include "kit/KitWindow.h"
#include "kit/VornPlacement.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

TEST(BorderResize, WhatAPointNearTheBorderGrabs)
{
    const QSize window(300, 200);
    const struct {
        QPoint point;
        int edges;
    } cases[] = {
        {{150, 100}, EdgeNone},           {{4, 100}, EdgeNone},
        {{0, 100}, EdgeLeft},             {{3, 100}, EdgeLeft},
        {{299, 100}, EdgeRight},          {{296, 100}, EdgeRight},
        {{150, 0}, EdgeTop},              {{150, 199}, EdgeBottom},
        {{0, 0}, EdgeLeft | EdgeTop},     {{299, 199}, EdgeRight | EdgeBottom},
        {{299, 0}, EdgeRight | EdgeTop},  {{0, 199}, EdgeLeft | EdgeBottom},
        // Along an edge near a corner the corner is grabbed.
        {{15, 0}, EdgeLeft | EdgeTop},    {{16, 0}, EdgeTop},
        {{0, 15}, EdgeLeft | EdgeTop},    {{0, 16}, EdgeLeft},
        {{284, 199}, EdgeRight | EdgeBottom}, {{283, 199}, EdgeBottom},
        {{-1, 100}, EdgeNone},            {{300, 100}, EdgeNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BorderEdgesAt(window, c.point), c.edges) << c.point.x() << "," << c.point.y();
}

TEST(BorderResize, GrabbedEdgesFollowTheMouseWithinTheLimits)
{
    const QRect start(100, 100, 300, 200);
    const QSize minimum(200, 150);
    const QSize maximum(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const struct {
        int edges;
        QPoint travel;
        QRect expected;
    } cases[] = {
        {EdgeRight, {30, 20}, {100, 100, 330, 200}},
        {EdgeBottom, {30, 20}, {100, 100, 300, 220}},
        {EdgeLeft, {-30, 20}, {70, 100, 330, 200}},
        {EdgeTop, {30, -20}, {100, 80, 300, 220}},
        {EdgeLeft | EdgeTop, {-30, -20}, {70, 80, 330, 220}},
        {EdgeRight | EdgeBottom, {30, 20}, {100, 100, 330, 220}},
        {EdgeRight | EdgeTop, {30, 20}, {100, 120, 330, 180}},
        {EdgeLeft | EdgeBottom, {30, 20}, {130, 100, 270, 220}},
        // Past the minimum the moving edge stops; the opposite edge stays.
        {EdgeLeft, {250, 0}, {200, 100, 200, 200}},
        {EdgeTop, {0, 250}, {100, 150, 300, 150}},
        {EdgeRight | EdgeBottom, {-250, -250}, {100, 100, 200, 150}},
        {EdgeNone, {30, 20}, start},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BorderResized(start, c.edges, c.travel, minimum, maximum), c.expected) << c.edges;
    EXPECT_EQ(BorderResized(start, EdgeRight, {100, 0}, minimum, QSize(350, 400)), QRect(100, 100, 350, 200));
}

// A sizable window whose client area is covered by one control, as the
// picture area and the status line cover the view window's.
class BorderResizeWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        KitFrameStyle style;
        style.resizable = true;
        style.menuVariant = WindowMenuVariant::KeepSize;
        window.setFrameStyle(style);
        auto* column = new QVBoxLayout(window.clientArea());
        column->setContentsMargins(0, 0, 0, 0);
        content = new QWidget(window.clientArea());
        column->addWidget(content);
        window.setMinimumSize(200, 150);
        window.setClientSize(QSize(300, 200));
        window.move(area.left() + 100, area.top() + 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Drags from a point of the window (in window coordinates) by `travel`;
    // the events go to whichever control lies under the point.
    void dragBorder(QPoint at, QPoint travel)
    {
        QWidget* under = window.childAt(at);
        QWidget* target = under ? under : &window;
        // The mouse's path on the screen; the window moves under it while it is resized.
        const QPoint from = window.mapToGlobal(at);
        const auto local = [target](QPoint global) { return target->mapFromGlobal(global); };
        QTest::mouseMove(target, local(from));
        QTest::mousePress(target, Qt::LeftButton, {}, local(from));
        QTest::mouseMove(target, local(from + travel / 2));
        QTest::mouseMove(target, local(from + travel));
        QTest::mouseRelease(target, Qt::LeftButton, {}, local(from + travel));
    }

    KitWindow window;
    QWidget* content = nullptr;
    const QRect area = WorkArea();
};

TEST_F(BorderResizeWindow, EveryEdgeAndCornerResizes)
{
    const QRect start = window.geometry();
    const int w = start.width();
    const int h = start.height();
    const struct {
        const char* where;
        QPoint at;
        QPoint travel;
        QMargins grown;  // how far each edge moved outwards
    } cases[] = {
        {"left", {1, h / 2}, {-20, 7}, {20, 0, 0, 0}},
        {"right", {w - 2, h / 2}, {25, -3}, {0, 0, 25, 0}},
        {"top", {w / 2, 1}, {9, -15}, {0, 15, 0, 0}},
        {"bottom", {w / 2, h - 2}, {4, 30}, {0, 0, 0, 30}},
        {"top-left", {1, 1}, {-10, -12}, {10, 12, 0, 0}},
        {"top-right", {w - 2, 2}, {14, -6}, {0, 6, 14, 0}},
        {"bottom-left", {2, h - 1}, {-8, 16}, {8, 0, 0, 16}},
        {"bottom-right", {w - 1, h - 1}, {11, 13}, {0, 0, 11, 13}},
        {"left, smaller", {0, h / 2}, {40, 0}, {-40, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        window.setGeometry(start);
        QApplication::processEvents();
        dragBorder(c.at, c.travel);
        EXPECT_EQ(window.geometry(), start.marginsAdded(c.grown));
    }
}

TEST_F(BorderResizeWindow, TheMinimumSizeHoldsAndTheResizeEndsInsideTheWorkArea)
{
    const QRect start = window.geometry();
    dragBorder({1, start.height() / 2}, {500, 0});
    EXPECT_EQ(window.geometry(), QRect(start.right() + 1 - 200, start.top(), 200, start.height()));

    // The left edge dragged past the work area's left edge: the window comes back inside.
    window.setGeometry(start);
    QApplication::processEvents();
    dragBorder({1, start.height() / 2}, {-(start.left() - area.left()) - 40, 0});
    EXPECT_EQ(window.x(), area.left());
    EXPECT_EQ(window.width(), start.width() + (start.left() - area.left()) + 40);
}

TEST_F(BorderResizeWindow, AwayFromTheBorderTheControlsGetTheMouse)
{
    int presses = 0;
    struct Counter : QObject {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            *count += e->type() == QEvent::MouseButtonPress;
            return false;
        }
    } counter(&presses);
    content->installEventFilter(&counter);
    const QRect start = window.geometry();
    const QPoint inside = content->mapTo(&window, QPoint(content->width() / 2, content->height() / 2));
    dragBorder(inside, {30, 30});
    EXPECT_EQ(window.geometry(), start);
    EXPECT_EQ(presses, 1);

    // A window that is not sizable has no border to grab.
    window.setFrameStyle(KitFrameStyle{});
    QApplication::processEvents();
    const QRect fixed = window.geometry();
    dragBorder({1, fixed.height() / 2}, {-20, 0});
    EXPECT_EQ(window.geometry(), fixed);
}

}  // namespace
