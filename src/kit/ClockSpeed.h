#pragma once
// The processor's clock speed, measured with its time-stamp counter over a
// quarter of a second. The measurement waits on a timer, so the windows go on
// moving and painting meanwhile; the time actually passed is taken from the
// steady clock, so a late timer does not spoil the figure.

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <memory>

inline constexpr int ClockMeasureMs = 250;

// The time-stamp counter; 0 where the processor has none the program can read.
quint64 ReadTimeStampCounter();
// Where the measurement reads the counter; tests put their own counter in.
std::function<quint64()>& TimeStampCounterSource();

// MHz from two counter readings and the nanoseconds between them; 0 when a
// reading failed (0), the counter did not advance, or no time passed.
double ClockSpeedMhz(quint64 startTicks, quint64 endTicks, qint64 elapsedNs);

// The process's scheduling priority raised as far as this user may for the
// object's life, and put back as it was when it goes.
class PriorityBoost {
public:
    PriorityBoost();
    ~PriorityBoost();
    PriorityBoost(const PriorityBoost&) = delete;
    PriorityBoost& operator=(const PriorityBoost&) = delete;

private:
    int m_saved = 0;
    bool m_raised = false;
};

class ClockSpeedMeasure : public QObject {
    Q_OBJECT
public:
    explicit ClockSpeedMeasure(QObject* parent = nullptr);
    ~ClockSpeedMeasure() override;

    // Reads the counter now and again after ClockMeasureMs; `measured` follows.
    void start();
    bool running() const { return m_boost != nullptr; }

signals:
    void measured(double mhz);

private:
    void finish();

    std::unique_ptr<PriorityBoost> m_boost;
    QElapsedTimer m_clock;
    quint64 m_startTicks = 0;
};
