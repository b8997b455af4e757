/*
 * start raises the priority, reads the counter and starts the steady clock, then a single-shot
 * timer calls finish. finish reads both again, restores the priority and emits the figure from
 * ClockSpeedMhz. The counter is read through TimeStampCounterSource, so another reader can replace
 * it.
 */
#include "kit/ClockSpeed.h"

#include <QTimer>

#if defined(__x86_64__) || defined(_M_X64)
#include <x86intrin.h>
#define GLIMMERSET_HAVE_TSC 1
#endif

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/resource.h>
#endif

quint64 ReadTimeStampCounter()
{
#ifdef GLIMMERSET_HAVE_TSC
    return __rdtsc();
#else
    return 0;
#endif
}

std::function<quint64()>& TimeStampCounterSource()
{
    static std::function<quint64()> source = ReadTimeStampCounter;
    return source;
}

double ClockSpeedMhz(quint64 startTicks, quint64 endTicks, qint64 elapsedNs)
{
    // Example: 500,000,000 ticks over 250,000,000 ns gives 2000 MHz.
    if (startTicks == 0 || endTicks <= startTicks || elapsedNs <= 0)
        return 0.0;
    // ticks per microsecond
    return double(endTicks - startTicks) * 1000.0 / double(elapsedNs);
}

PriorityBoost::PriorityBoost()
{
#ifdef Q_OS_UNIX
    // errno is cleared first because -1 is also a valid priority.
    errno = 0;
    const int current = getpriority(PRIO_PROCESS, 0);
    if (current == -1 && errno != 0)
        return;
    m_saved = current;
    // The highest priority first, then lesser ones; a user without the right
    // to raise it gets none of them and the process stays as it was.
    for (int nice = -20; nice < current; nice += 5) {
        if (setpriority(PRIO_PROCESS, 0, nice) == 0) {
            m_raised = true;
            break;
        }
    }
#endif
}

PriorityBoost::~PriorityBoost()
{
#ifdef Q_OS_UNIX
    if (m_raised)
        setpriority(PRIO_PROCESS, 0, m_saved);
#endif
}

ClockSpeedMeasure::ClockSpeedMeasure(QObject* parent)
    : QObject(parent)
{
}

ClockSpeedMeasure::~ClockSpeedMeasure() = default;

void ClockSpeedMeasure::start()
{
    // The measurement counts as running while m_boost is held, so a second start before finish is
    // ignored.
    if (running())
        return;
    m_boost = std::make_unique<PriorityBoost>();
    m_startTicks = TimeStampCounterSource()();
    m_clock.start();
    QTimer::singleShot(ClockMeasureMs, this, &ClockSpeedMeasure::finish);
}

void ClockSpeedMeasure::finish()
{
    const quint64 endTicks = TimeStampCounterSource()();
    const qint64 elapsed = m_clock.nsecsElapsed();
    // The priority is put back before the result is emitted.
    m_boost.reset();
    emit measured(ClockSpeedMhz(m_startTicks, endTicks, elapsed));
}
