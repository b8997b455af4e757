#pragma once
// How many pictures a render run draws at once is bounded by memory as well
// as by --jobs: a job takes the bytes its picture needs from a budget before
// it draws, and gives them back when its files are written; a job that does
// not fit waits for others to finish. A job larger than the whole budget
// still runs, alone, so the run always completes.

#include <QByteArray>
#include <QSize>

#include <condition_variable>
#include <mutex>
#include <optional>

// The bytes a job takes while its picture of `size` is drawn, encoded and
// written. A picture of at most `heldBytes` is encoded in memory and waits
// there for the disk; a larger one is encoded straight into its file.
qint64 renderJobBytes(QSize size, qint64 heldBytes);

// The budget of a run: a share of the memory the machine has available, so
// that the rest of the system keeps some too.
qint64 memoryBudget(qint64 availableBytes);

// Whether a job of `jobBytes` may start while `inUse` bytes are taken.
bool jobMayStart(qint64 inUse, qint64 jobBytes, qint64 budget);

// The bytes a Linux /proc/meminfo text gives as available ("MemAvailable").
std::optional<qint64> memAvailableOf(const QByteArray& meminfo);
// A "Name:  1234 kB" value of /proc/self/status ("VmData"), in bytes.
std::optional<qint64> statusBytesOf(const QByteArray& status, const QByteArray& name);

// What this process may still take: the machine's available memory, or less
// where its control group or its data-size limit leaves less. None when the
// system tells nothing.
std::optional<qint64> availableMemory();

// The budget shared by the jobs of one run.
class MemoryBudget {
public:
    explicit MemoryBudget(qint64 budget) : m_budget(budget) {}

    // Waits until the job may start by jobMayStart(), then takes its bytes.
    void take(qint64 bytes);
    void giveBack(qint64 bytes);

    // The most taken at once so far.
    qint64 mostInUse() const;

private:
    const qint64 m_budget;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    qint64 m_inUse = 0;
    qint64 m_most = 0;
};
