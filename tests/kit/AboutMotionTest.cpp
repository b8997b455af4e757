#include "kit/AboutMotion.h"

#include <gtest/gtest.h>

namespace {

// A window of 478 x 250 centred on a work area of 1600 x 1000.
const QSize WorkArea(1600, 1000);
const QRect Target(561, 375, 478, 250);

TEST(AboutMotion, AnimationIsTheSecondsLastDigit)
{
    for (int seconds : {0, 10, 59, 9, 33})
        EXPECT_EQ(AboutAnimationFor(seconds), seconds % 10);
    for (int animation = 0; animation < 10; ++animation)
        EXPECT_EQ(AboutOpensOverOwner(animation), animation == 0 || animation == 9);
}

TEST(AboutMotion, HorizontalStepKeepsTheTargetsSlope)
{
    EXPECT_EQ(AboutHorizontalStep(561, 375, 50), 75);  // 74.8
    EXPECT_EQ(AboutHorizontalStep(300, 300, 50), 50);
    EXPECT_EQ(AboutHorizontalStep(0, 375, 50), 0);
    // A target at the top of the work area has no slope: the vertical step serves.
    EXPECT_EQ(AboutHorizontalStep(561, 0, 50), 50);
}

TEST(AboutMotion, SlidesStartAtTheirEdgeAndStepTowardsTheTarget)
{
    struct Case {
        int animation;
        QPoint start;
        QPoint step;
        int frames;  // the start, the steps that do not pass the target, the target
    };
    // Horizontal step 75, vertical 50; H 250, W 478.
    const Case cases[] = {
        {1, {561, -250}, {0, 50}, 14},      // tops -250 .. 350, then 375
        {2, {1600, -250}, {-75, 50}, 14},
        {3, {1600, 375}, {-75, 0}, 15},     // lefts 1600 .. 625, then 561
        {4, {1600, 1000}, {-75, -50}, 14},  // tops 1000 .. 400, then 375
        {5, {561, 1000}, {0, -50}, 14},
        {6, {-478, 1000}, {75, -50}, 14},
        {7, {-478, 375}, {75, 0}, 15},      // lefts -478 .. 497, then 561
        {8, {-478, -250}, {75, 50}, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        const WindowMotionPlan plan = AboutOpeningMotion(c.animation, Target, WorkArea);
        EXPECT_EQ(plan.stepMs, 50);
        ASSERT_EQ(int(plan.frames.size()), c.frames);
        EXPECT_EQ(plan.frames.front(), QRect(c.start, Target.size()));
        EXPECT_EQ(plan.frames.back(), Target);
        for (std::size_t i = 1; i + 1 < plan.frames.size(); ++i)
            EXPECT_EQ(plan.frames[i].topLeft() - plan.frames[i - 1].topLeft(), c.step) << i;
        // The last step before the landing does not pass the target, and one
        // more would.
        const QRect last = plan.frames[plan.frames.size() - 2];
        const bool vertical = c.step.y() != 0;
        const int at = vertical ? last.top() : last.left();
        const int goal = vertical ? Target.top() : Target.left();
        const int step = vertical ? c.step.y() : c.step.x();
        EXPECT_TRUE(step > 0 ? at <= goal && at + step > goal : at >= goal && at + step < goal);
    }
}

TEST(AboutMotion, RollOpensOnePixelAtATime)
{
    const WindowMotionPlan plan = AboutOpeningMotion(0, Target, WorkArea);
    EXPECT_EQ(plan.stepMs, AboutRollStepMs);
    ASSERT_EQ(plan.frames.size(), 250u);
    for (std::size_t i = 0; i < plan.frames.size(); ++i)
        EXPECT_EQ(plan.frames[i], QRect(Target.topLeft(), QSize(478, int(i) + 1))) << i;
}

TEST(AboutMotion, GrowthStartsSmallAndKeepsThePlace)
{
    const WindowMotionPlan plan = AboutOpeningMotion(9, Target, WorkArea);
    EXPECT_EQ(plan.stepMs, 50);
    // Width step round(478 / 250 * 5) = 10: 136 grows 34 times to 476 (39 to 209).
    ASSERT_EQ(plan.frames.size(), 36u);
    EXPECT_EQ(plan.frames.front(), QRect(Target.topLeft(), MinimumWindowSize));
    EXPECT_EQ(plan.frames[34], QRect(Target.topLeft(), QSize(476, 209)));
    EXPECT_EQ(plan.frames.back(), Target);
    for (std::size_t i = 1; i + 1 < plan.frames.size(); ++i)
        EXPECT_EQ(plan.frames[i].size() - plan.frames[i - 1].size(), QSize(10, 5)) << i;
}

TEST(AboutMotion, StepsThatCannotMoveLandAtOnce)
{
    // A window as wide as the work area has its target at the left edge: the
    // horizontal step is 0, so the side slides go straight to the target.
    const QRect wide(0, 375, 1600, 250);
    for (int animation : {3, 7}) {
        const WindowMotionPlan plan = AboutOpeningMotion(animation, wide, WorkArea);
        ASSERT_EQ(plan.frames.size(), 2u) << animation;
        EXPECT_EQ(plan.frames.back(), wide);
    }
    // A target at the top: the slide from above ends there.
    const QRect top(561, 0, 478, 250);
    const WindowMotionPlan fromAbove = AboutOpeningMotion(1, top, WorkArea);
    EXPECT_EQ(fromAbove.frames.front(), QRect(561, -250, 478, 250));
    EXPECT_EQ(fromAbove.frames.back(), top);
    // A window larger than the smallest one grows from its own size.
    const QRect tiny(10, 10, 60, 20);
    EXPECT_EQ(AboutOpeningMotion(9, tiny, WorkArea).frames, std::vector<QRect>{tiny});
}

TEST(AboutMotion, ClosingRollsUpOrDropsOutOfTheScreen)
{
    const WindowMotionPlan roll = AboutClosingMotion(0, Target, 1024);
    EXPECT_EQ(roll.stepMs, AboutRollStepMs);
    ASSERT_EQ(roll.frames.size(), 250u);
    EXPECT_EQ(roll.frames.front(), Target);
    EXPECT_EQ(roll.frames.back(), QRect(Target.topLeft(), QSize(478, 1)));

    for (int animation = 1; animation < 10; ++animation) {
        const WindowMotionPlan drop = AboutClosingMotion(animation, Target, 1024);
        EXPECT_EQ(drop.stepMs, 50);
        // 375, 425, ..., 1025: the first top at or below the screen's height ends it.
        ASSERT_EQ(drop.frames.size(), 14u) << animation;
        EXPECT_EQ(drop.frames.back(), Target.translated(0, 650));
        EXPECT_LT(drop.frames[12].top(), 1024);
    }
}

}  // namespace
