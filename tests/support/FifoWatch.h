#pragma once
// A named pipe that nothing should ever open for reading. Should a reader
// open it all the same and wait there for a writer, the watch opens it for
// writing and closes it again at once, so the reader sees an empty file and
// the test goes on instead of hanging, and it remembers that it had to.

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class FifoWatch {
public:
    explicit FifoWatch(const QString& path)
        : m_path(QFile::encodeName(path))
        , m_made(::mkfifo(m_path.constData(), 0600) == 0)
        , m_thread([this] { watch(); })
    {
    }
    ~FifoWatch()
    {
        m_stop = true;
        m_thread.join();
    }
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    bool made() const { return m_made; }
    // Whether some reader opened the pipe and had to be let go.
    bool readerWaited() const { return m_readerWaited; }

private:
    void watch()
    {
        while (!m_stop) {
            // Without a reader on the other side, this fails at once.
            const int writer = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                ::close(writer);
                m_readerWaited = true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    QByteArray m_path;
    bool m_made;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_readerWaited{false};
    std::thread m_thread;
};
