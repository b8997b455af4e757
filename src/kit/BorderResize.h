#pragma once
// Resizing a window by its borders: which edges a point near the border
// grabs, and the rectangle the window takes when the grabbed edges follow the
// mouse. Pure arithmetic, so every case can be checked without a window.

#include <QPoint>
#include <QRect>
#include <QSize>

// The edges a border grab moves; a corner is two of them.
enum BorderEdge : int { EdgeNone = 0, EdgeLeft = 1, EdgeTop = 2, EdgeRight = 4, EdgeBottom = 8 };

// How far inside the window's outer edge the border reaches, and how far along
// an edge from a corner a grab still takes the corner.
inline constexpr int BorderGrabWidth = 4;
inline constexpr int BorderCornerLength = 16;

// The edges grabbed at `point` (relative to the window's top-left corner) of a
// window of this outer size; EdgeNone away from the border.
int BorderEdgesAt(QSize window, QPoint point);

// The window's new outer rectangle when the grabbed edges of `start` have
// followed the mouse's travel. The other edges stay where they are, and the
// size stays within minimum and maximum: an edge that would pass the limit
// stops there.
QRect BorderResized(const QRect& start, int edges, QPoint travel, QSize minimum, QSize maximum);
