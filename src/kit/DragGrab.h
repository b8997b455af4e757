#pragma once
// Where the mouse holds a window that the user drags: its offset from the
// window's outer top-left corner at the press. The offset is read from the
// press itself (the mouse's place in the pressed control, and that control's
// place in the window), not from the window's remembered position: a window
// system may not report where it has put a new window until it is moved, and
// a drag counted from a stale position would throw the window by that error on
// its first move. The window then follows at (the mouse on the screen − the
// offset).

#include <QMouseEvent>
#include <QWidget>

// `receiver` is the widget of the window that got the press.
inline QPoint DragGrabOffset(const QWidget& window, const QWidget& receiver, const QMouseEvent& press)
{
    // The frame, where there is one, lies around the window's client area.
    const QPoint frame = window.geometry().topLeft() - window.frameGeometry().topLeft();
    return receiver.mapTo(&window, press.position().toPoint()) + frame;
}
