#include "kit/AboutMotion.h"

#include <cmath>

namespace {

// A step that cannot bring the window nearer (a zero horizontal step on a
// target at the left edge) ends the motion at once at the target.
constexpr int MaxFrames = 10000;

void addFrame(WindowMotionPlan& plan, const QRect& frame)
{
    if (plan.frames.empty() || plan.frames.back() != frame)
        plan.frames.push_back(frame);
}

// Moves from `start` by (dx, dy) per step while the next step does not pass
// the target along the axis that ends the motion, then lands on the target.
WindowMotionPlan slide(QPoint start, int dx, int dy, bool endsByVertical, const QRect& target)
{
    WindowMotionPlan plan;
    QRect frame(start, target.size());
    addFrame(plan, frame);
    const int step = endsByVertical ? dy : dx;
    const int goal = endsByVertical ? target.top() : target.left();
    auto position = [&frame, endsByVertical] { return endsByVertical ? frame.top() : frame.left(); };
    if (step != 0) {
        for (int n = 0; n < MaxFrames; ++n) {
            const int next = position() + step;
            if (step > 0 ? next > goal : next < goal)
                break;
            frame.translate(dx, dy);
            addFrame(plan, frame);
        }
    }
    addFrame(plan, target);
    return plan;
}

}  // namespace

int AboutHorizontalStep(int x0, int y0, int verticalStep)
{
    if (y0 == 0)
        return verticalStep;
    return int(std::lround(double(x0) / double(y0) * double(verticalStep)));
}

WindowMotionPlan AboutOpeningMotion(int animation, const QRect& target, QSize workArea)
{
    const int x0 = target.left();
    const int y0 = target.top();
    const int w = target.width();
    const int h = target.height();
    const int v = AboutVerticalStep;
    const int hs = AboutHorizontalStep(x0, y0, v);
    const int waW = workArea.width();
    const int waH = workArea.height();

    switch (animation) {
    case 0: {
        // Rolls open over the owner, one pixel of height at a time.
        WindowMotionPlan plan;
        plan.stepMs = AboutRollStepMs;
        for (int height = 1; height < h; ++height)
            addFrame(plan, QRect(x0, y0, w, height));
        addFrame(plan, target);
        return plan;
    }
    case 1: return slide({x0, -h}, 0, v, true, target);
    case 2: return slide({waW, -h}, -hs, v, true, target);
    case 3: return slide({waW, y0}, -hs, 0, false, target);
    case 4: return slide({waW, waH}, -hs, -v, true, target);
    case 5: return slide({x0, waH}, 0, -v, true, target);
    case 6: return slide({-w, waH}, hs, -v, true, target);
    case 7: return slide({-w, y0}, hs, 0, false, target);
    case 8: return slide({-w, -h}, hs, v, true, target);
    default: {
        // Grows from the smallest window at the target's corner, keeping the
        // window's proportions, until a further step would outgrow it.
        WindowMotionPlan plan;
        const int grow = AboutGrowStep;
        const int growWidth = h > 0 ? int(std::lround(double(w) / double(h) * grow)) : grow;
        QSize size = MinimumWindowSize.boundedTo(target.size());
        addFrame(plan, QRect(target.topLeft(), size));
        for (int n = 0; n < MaxFrames; ++n) {
            const QSize grown(size.width() + growWidth, size.height() + grow);
            if (grown.width() > w || grown.height() > h)
                break;
            size = grown;
            addFrame(plan, QRect(target.topLeft(), size));
        }
        addFrame(plan, target);
        return plan;
    }
    }
}

WindowMotionPlan AboutClosingMotion(int animation, const QRect& current, int screenHeight)
{
    WindowMotionPlan plan;
    if (animation == 0) {
        plan.stepMs = AboutRollStepMs;
        for (int height = current.height(); height >= 1; --height)
            addFrame(plan, QRect(current.topLeft(), QSize(current.width(), height)));
        return plan;
    }
    QRect frame = current;
    addFrame(plan, frame);
    while (frame.top() < screenHeight) {
        frame.translate(0, AboutVerticalStep);
        addFrame(plan, frame);
    }
    return plan;
}
