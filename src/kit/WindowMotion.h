#pragma once
// Plays a window motion back: the window takes each rectangle of the plan in
// turn, one per timer step, while the program goes on handling its events.

#include "kit/AboutMotion.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

class WindowMotion : public QObject {
    Q_OBJECT
public:
    explicit WindowMotion(QObject* parent = nullptr);

    // Puts the window on the plan's first rectangle at once and starts the
    // steps; a motion already running is stopped where it is.
    void play(QWidget* window, const WindowMotionPlan& plan);
    void stop();
    bool running() const { return m_timer.isActive(); }

signals:
    void finished();

private:
    void step();

    QTimer m_timer;
    QPointer<QWidget> m_window;
    WindowMotionPlan m_plan;
    std::size_t m_next = 0;
};
