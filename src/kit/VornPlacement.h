#pragma once
// Where windows open and how they stay on the screen. Pure arithmetic on the
// work area (the part of the primary screen not covered by panels), so every
// rule can be checked without a window.

#include <QPoint>
#include <QRect>

inline constexpr int WorkAreaMargin = 1;

// Placement modes, from one list: 0 centre, 1 left, 2 top, 3 right, 4 bottom.
enum PlacementMode : int { PlaceCenter = 0, PlaceLeft = 1, PlaceTop = 2, PlaceRight = 3, PlaceBottom = 4 };

// An owner's outer bounds in the order left, top, height, width; a height of 0 means no owner.
struct OwnerRect {
    int left = 0;
    int top = 0;
    int height = 0;
    int width = 0;
};

// The work area of the primary screen (the whole screen where the platform has no panels).
QRect WorkArea();

QPoint PlaceOnWorkArea(const QRect& workArea, int width, int height, int horizontalMode, int verticalMode);
QPoint PlaceOverOwner(const QRect& workArea, const OwnerRect& owner, int width, int height);
QPoint KeepInWorkArea(const QRect& workArea, int left, int top, int width, int height);
