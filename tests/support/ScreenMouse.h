#pragma once
// A mouse event whose screen position is given apart from where the widget
// believes its window is, as a window system delivers it before it has
// reported a new window's place.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

inline void sendMouseAt(QWidget* target, QEvent::Type type, QPoint local, QPoint screen, Qt::MouseButtons buttons)
{
    const QPoint inWindow = target->mapTo(target->window(), local);
    QMouseEvent event(type, QPointF(local), QPointF(inWindow), QPointF(screen), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}
