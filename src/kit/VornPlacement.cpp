#include "kit/VornPlacement.h"

#include <QGuiApplication>
#include <QScreen>

QRect WorkArea()
{
    // Asked afresh at every call: screens come and go while the program runs,
    // and without any screen every window is kept at the origin.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return QRect(0, 0, 0, 0);
}

QPoint PlaceOnWorkArea(const QRect& workArea, int width, int height, int horizontalMode, int verticalMode)
{
    int left = 0;
    switch (horizontalMode) {
    case PlaceCenter: left = (workArea.width() - width) / 2; break;  // from the screen's left edge
    case PlaceLeft: left = workArea.left(); break;
    case PlaceRight: left = workArea.width() - width; break;
    default: break;
    }
    if (left < 0 || left > workArea.width())
        left = 0;

    int top = 0;
    switch (verticalMode) {
    case PlaceCenter: top = (workArea.height() - height) / 2; break;
    case PlaceTop: top = workArea.top(); break;
    case PlaceBottom: top = workArea.height() - height; break;
    default: break;
    }
    if (top < 0 || top > workArea.height())
        top = 0;
    return {left, top};
}

QPoint PlaceOverOwner(const QRect& workArea, const OwnerRect& owner, int width, int height)
{
    // A height of 0 is how callers say "no owner"; it must not place the window
    // over a rectangle of -1s even when the window itself has no height.
    if (owner.height == 0 || owner.height < height || owner.width < width)
        return PlaceOnWorkArea(workArea, width, height, PlaceCenter, PlaceCenter);
    return {owner.left + (owner.width - width) / 2, owner.top + (owner.height - height) / 2};
}

QPoint KeepInWorkArea(const QRect& workArea, int left, int top, int width, int height)
{
    if (left < workArea.left() + WorkAreaMargin)
        left = workArea.left();
    if (top < workArea.top() + WorkAreaMargin)
        top = workArea.top();
    if (left + width > workArea.width() - WorkAreaMargin)
        left = workArea.width() - width;
    if (top + height > workArea.height() - WorkAreaMargin)
        top = workArea.height() - height;
    if (left < 0)
        left = 0;
    if (top < 0)
        top = 0;
    return {left, top};
}
