#include "picture/encoders/CheckedFileDevice.h"

#include <QtGlobal>

#include <cerrno>
#include <unistd.h>

namespace {

// Bytes gathered before they go to the file: few system calls for the
// encoders' small pieces, little memory for the largest pictures.
constexpr qsizetype BufferBytes = 256 * 1024;

}  // namespace

CheckedFileDevice::CheckedFileDevice(int descriptor)
    : m_descriptor(descriptor)
{
    m_buffer.reserve(BufferBytes);
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

CheckedFileDevice::~CheckedFileDevice()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool CheckedFileDevice::fail(int error)
{
    m_failed = true;
    setErrorString(qt_error_string(error));
    return false;
}

qint64 CheckedFileDevice::readData(char*, qint64)
{
    return -1;
}

qint64 CheckedFileDevice::writeData(const char* data, qint64 size)
{
    if (m_failed || m_descriptor < 0)
        return -1;
    if (m_buffer.size() + size > BufferBytes && !writeBuffered())
        return -1;
    // A piece as large as the buffer goes to the file as it is (the buffer is
    // empty by now, so the order holds): copying it first would only cost time.
    if (size >= BufferBytes)
        return writeAll(data, size) ? size : -1;
    m_buffer.append(data, size);
    if (m_buffer.size() >= BufferBytes && !writeBuffered())
        return -1;
    return size;
}

bool CheckedFileDevice::writeAll(const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(m_descriptor, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        if (written == 0)
            return fail(ENOSPC);
        data += written;
        size -= written;
    }
    return true;
}

bool CheckedFileDevice::writeBuffered()
{
    if (!writeAll(m_buffer.constData(), m_buffer.size()))
        return false;
    // Emptied but kept: the next bytes fill the same memory.
    m_buffer.resize(0);
    return true;
}

bool CheckedFileDevice::finish()
{
    if (m_failed || m_descriptor < 0)
        return m_failed ? false : fail(EBADF);
    if (!writeBuffered())
        return false;
    // fsync reports what the page cache could not write back; a file whose
    // bytes never reached the disk must not replace the one that did.
    return ::fsync(m_descriptor) == 0 || fail(errno);
}

bool CheckedFileDevice::closeFile()
{
    if (m_descriptor < 0)
        return !m_failed;
    // The descriptor is gone after close, whatever it answers; an interrupted
    // close loses nothing that fsync has already put on the disk.
    const bool closed = ::close(m_descriptor) == 0 || errno == EINTR;
    const int closeError = errno;
    m_descriptor = -1;
    QIODevice::close();
    return (closed || fail(closeError)) && !m_failed;
}
