/*
 * Border resizing as two pure functions. BorderEdgesAt maps a point to a mask of BorderEdge bits,
 * and BorderResized moves those edges by the mouse's travel, one axis at a time through
 * resizeAxis, keeping each size within its limits.
 */
#include "kit/BorderResize.h"

#include <QtGlobal>

int BorderEdgesAt(QSize window, QPoint point)
{
    const int w = window.width();
    const int h = window.height();
    if (point.x() < 0 || point.y() < 0 || point.x() >= w || point.y() >= h)
        return EdgeNone;
    const bool nearLeft = point.x() < BorderGrabWidth;
    const bool nearRight = point.x() >= w - BorderGrabWidth;
    const bool nearTop = point.y() < BorderGrabWidth;
    const bool nearBottom = point.y() >= h - BorderGrabWidth;
    if (!nearLeft && !nearRight && !nearTop && !nearBottom)
        return EdgeNone;
    // Along an edge close to a corner, the grab takes the corner.
    const bool cornerLeft = point.x() < BorderCornerLength;
    const bool cornerRight = point.x() >= w - BorderCornerLength;
    const bool cornerTop = point.y() < BorderCornerLength;
    const bool cornerBottom = point.y() >= h - BorderCornerLength;
    int edges = EdgeNone;
    // Left wins over right and top over bottom when both are near. For a 200 x 100 window, (2, 10)
    // gives EdgeLeft|EdgeTop, the corner, because 10 < BorderCornerLength, while (2, 50) gives
    // only EdgeLeft.
    if (nearLeft || ((nearTop || nearBottom) && cornerLeft))
        edges |= EdgeLeft;
    else if (nearRight || ((nearTop || nearBottom) && cornerRight))
        edges |= EdgeRight;
    if (nearTop || ((nearLeft || nearRight) && cornerTop))
        edges |= EdgeTop;
    else if (nearBottom || ((nearLeft || nearRight) && cornerBottom))
        edges |= EdgeBottom;
    return edges;
}

namespace {

// One axis: the edges low and high of [low, high) when `moveLow` or `moveHigh` follows the travel.
void resizeAxis(int& low, int& high, bool moveLow, bool moveHigh, int travel, int minimum, int maximum)
{
    if (moveLow) {
        // The size is measured from the fixed high edge and clamped, then the moving edge is
        // placed from it. With low 0, high 200, travel 150 and minimum 100, the size is 100 and
        // low stops at 100.
        const int size = qBound(minimum, high - (low + travel), maximum);
        low = high - size;
    } else if (moveHigh) {
        const int size = qBound(minimum, (high + travel) - low, maximum);
        high = low + size;
    }
}

}  // namespace

QRect BorderResized(const QRect& start, int edges, QPoint travel, QSize minimum, QSize maximum)
{
    // The minimum is at least 1 and the maximum never below the minimum, so qBound always gets
    // ordered bounds.
    const int minWidth = qMax(1, minimum.width());
    const int minHeight = qMax(1, minimum.height());
    const int maxWidth = qMax(minWidth, maximum.width());
    const int maxHeight = qMax(minHeight, maximum.height());
    int left = start.left();
    // Right and bottom are one past the last pixel, unlike QRect::right() and QRect::bottom().
    int right = start.left() + start.width();
    int top = start.top();
    int bottom = start.top() + start.height();
    resizeAxis(left, right, edges & EdgeLeft, edges & EdgeRight, travel.x(), minWidth, maxWidth);
    resizeAxis(top, bottom, edges & EdgeTop, edges & EdgeBottom, travel.y(), minHeight, maxHeight);
    return QRect(left, top, right - left, bottom - top);
}
