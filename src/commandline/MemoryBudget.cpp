#include "commandline/MemoryBudget.h"

#include <QFile>

#include <algorithm>
#include <sys/resource.h>

namespace {

// Bytes a pixel takes: the drawn picture holds 32 bits; a picture encoded in
// memory holds its file too (a BMP takes 4 bytes a pixel, in a buffer that
// grows in steps up to twice that), one encoded straight into its file only
// a few rows and, for GIF, a byte a pixel for the palette indices.
constexpr qint64 DrawnBytesPerPixel = 4;
constexpr qint64 HeldFileBytesPerPixel = 8;
constexpr qint64 StreamedBytesPerPixel = 1;

// The share of the available memory a run may take, in quarters.
constexpr qint64 BudgetQuarters = 3;

QByteArray fileText(const QString& path)
{
    QFile file(path);
    // These files are small and never block; their size reads as 0.
    return file.open(QIODevice::ReadOnly) ? file.read(1 << 16) : QByteArray();
}

// The memory the process's control group (version 2) still allows, when it sets a limit.
std::optional<qint64> controlGroupRoom()
{
    for (const QByteArray& line : fileText(QStringLiteral("/proc/self/cgroup")).split('\n')) {
        if (!line.startsWith("0::"))
            continue;
        const QString folder = QStringLiteral("/sys/fs/cgroup") + QString::fromUtf8(line.mid(3)).trimmed();
        bool limited = false;
        bool counted = false;
        const qint64 limit = fileText(folder + QStringLiteral("/memory.max")).trimmed().toLongLong(&limited);
        const qint64 current = fileText(folder + QStringLiteral("/memory.current")).trimmed().toLongLong(&counted);
        if (limited && counted)
            return std::max<qint64>(0, limit - current);
    }
    return std::nullopt;
}

// The room the data-size limit (ulimit -d) leaves, when one is set.
std::optional<qint64> dataLimitRoom()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_DATA, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    const qint64 used = statusBytesOf(fileText(QStringLiteral("/proc/self/status")), "VmData").value_or(0);
    return std::max<qint64>(0, qint64(limit.rlim_cur) - used);
}

}  // namespace

qint64 renderJobBytes(QSize size, qint64 heldBytes)
{
    const qint64 pixels = qint64(std::max(size.width(), 0)) * std::max(size.height(), 0);
    const qint64 drawn = pixels * DrawnBytesPerPixel;
    return drawn + pixels * (drawn <= heldBytes ? HeldFileBytesPerPixel : StreamedBytesPerPixel);
}

qint64 memoryBudget(qint64 availableBytes) { return std::max<qint64>(availableBytes, 0) / 4 * BudgetQuarters; }

bool jobMayStart(qint64 inUse, qint64 jobBytes, qint64 budget) { return inUse == 0 || inUse + jobBytes <= budget; }

std::optional<qint64> statusBytesOf(const QByteArray& status, const QByteArray& name)
{
    for (const QByteArray& line : status.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || line.left(colon) != name)
            continue;
        const QList<QByteArray> parts = line.mid(colon + 1).simplified().split(' ');
        bool number = false;
        const qint64 value = parts.value(0).toLongLong(&number);
        if (!number || value < 0)
            return std::nullopt;
        return parts.value(1) == "kB" ? value * 1024 : value;
    }
    return std::nullopt;
}

std::optional<qint64> memAvailableOf(const QByteArray& meminfo) { return statusBytesOf(meminfo, "MemAvailable"); }

std::optional<qint64> availableMemory()
{
    std::optional<qint64> available = memAvailableOf(fileText(QStringLiteral("/proc/meminfo")));
    for (const std::optional<qint64> room : {controlGroupRoom(), dataLimitRoom()})
        if (room)
            available = available ? std::min(*available, *room) : *room;
    return available;
}

void MemoryBudget::take(qint64 bytes)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return jobMayStart(m_inUse, bytes, m_budget); });
    m_inUse += bytes;
    m_most = std::max(m_most, m_inUse);
}

void MemoryBudget::giveBack(qint64 bytes)
{
    {
        const std::lock_guard lock(m_mutex);
        m_inUse -= bytes;
    }
    m_changed.notify_all();
}

qint64 MemoryBudget::mostInUse() const
{
    const std::lock_guard lock(m_mutex);
    return m_most;
}
