#pragma once
// The timing of the program's animated cursors: which frame shows for how
// long, in ticks of 1/60 s, in the order the frames are shown.

#include <vector>

// The cursor numbers every window uses; 4 and 5 are not used.
enum CursorNumber : int { cur3DArrow = 1, cur3DHand = 2, cur3DWait = 3, cur3DMove = 6 };

inline constexpr int CursorWaitFrames = 15;
inline constexpr int CursorMoveFrames = 5;

struct CursorStep {
    int frame;
    int ticks;
    friend bool operator==(const CursorStep&, const CursorStep&) = default;
};

// One round of an animated cursor's steps; empty for a still cursor.
std::vector<CursorStep> AnimatedCursorSteps(int number);

// A tick count in whole milliseconds, rounded.
constexpr int CursorTicksToMs(int ticks) { return (ticks * 1000 + 30) / 60; }
