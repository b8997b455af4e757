#pragma once
// The About window's ten ways of arriving and their two ways of leaving, as
// plain sequences of window rectangles. The window only plays them back, one
// rectangle per timer step, so every rule here is checked without a window.

#include <QRect>
#include <QSize>

#include <vector>

// The distance a sliding About window travels per step, downwards or upwards.
inline constexpr int AboutVerticalStep = 50;
// The vertical step while animation 9 grows the window.
inline constexpr int AboutGrowStep = 5;
// The pause between two steps of a slide or of the growth.
inline constexpr int AboutStepMs = 50;
// The pause between two one-pixel steps of the roll (animation 0).
inline constexpr int AboutRollStepMs = 2;
// The smallest window the desktop allows: where animation 9 starts growing.
inline constexpr QSize MinimumWindowSize{136, 39};

// The animation of an opening: the seconds of the local time, modulo 10.
constexpr int AboutAnimationFor(int seconds) { return ((seconds % 10) + 10) % 10; }

// Animations 0 and 9 open over the owner; the others slide to the centre of
// the work area.
constexpr bool AboutOpensOverOwner(int animation) { return animation == 0 || animation == 9; }

// The horizontal step that goes with a vertical step, so a diagonal slide
// heads for the target: round(x0 / y0 * vertical). A target at the top of the
// work area (y0 = 0) gives no ratio; the step is then the vertical one.
int AboutHorizontalStep(int x0, int y0, int verticalStep);

// A played-back motion: the rectangles in order (the last one is where the
// window stays) and the pause before each next one.
struct WindowMotionPlan {
    std::vector<QRect> frames;
    int stepMs = AboutStepMs;
};

// The opening motion of an animation 0..9 towards the target rectangle
// (its top-left is (X0, Y0), its size the window's) on a work area of the
// given size. The first frame is the start place, the last the target.
WindowMotionPlan AboutOpeningMotion(int animation, const QRect& target, QSize workArea);

// The closing motion from the window's current rectangle: animation 0 rolls
// it up to a height of 1, every other drops it by the vertical step until its
// top reaches the screen's height.
WindowMotionPlan AboutClosingMotion(int animation, const QRect& current, int screenHeight);
