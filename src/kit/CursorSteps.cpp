#include "kit/CursorSteps.h"

std::vector<CursorStep> AnimatedCursorSteps(int number)
{
    std::vector<CursorStep> steps;
    if (number == cur3DWait) {
        // The turn goes evenly for eleven frames, rests on the twelfth and
        // closes the round quickly.
        constexpr int ticks[CursorWaitFrames] = {14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 40, 5, 5, 5};
        for (int frame = 0; frame < CursorWaitFrames; ++frame)
            steps.push_back({frame, ticks[frame]});
    } else if (number == cur3DMove) {
        // The arrows spread and draw back in.
        for (int frame : {0, 1, 2, 1, 0, 3, 4, 3})
            steps.push_back({frame, 3});
    }
    return steps;
}
