/*
 * Moves a window through a plan's rectangles: play resets the index and applies the first frame at
 * once, and each timer step applies the next until the frames run out or the window is gone.
 */
#include "kit/WindowMotion.h"

#include <QWidget>

WindowMotion::WindowMotion(QObject* parent)
    : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &WindowMotion::step);
}

void WindowMotion::play(QWidget* window, const WindowMotionPlan& plan)
{
    m_timer.stop();
    m_window = window;
    m_plan = plan;
    m_next = 0;
    step();
    // An empty or one-frame plan has already finished in step, so no timer starts.
    if (m_next < m_plan.frames.size())
        m_timer.start(m_plan.stepMs);
}

void WindowMotion::stop() { m_timer.stop(); }

void WindowMotion::step()
{
    if (!m_window || m_next >= m_plan.frames.size()) {
        m_timer.stop();
        emit finished();
        return;
    }
    m_window->setGeometry(m_plan.frames[m_next++]);
    if (m_next >= m_plan.frames.size()) {
        m_timer.stop();
        emit finished();
    }
}
