/*
 * Reads a file the user names, provided it is a regular file. The file is checked by path with
 * stat, opened without blocking, then checked again by descriptor with fstat. Every failure
 * becomes a status plus a message in the requested language, never an exception. The bytes go into
 * a growing buffer that can reach one byte past the limit.
 */
#include "app/UserFileRead.h"

#include "localisation/CommandLineTexts.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

UserFileReading failed(UserFileReading::Status status, const QString& error)
{
    UserFileReading reading;
    reading.status = status;
    reading.error = error;
    return reading;
}

UserFileReading cannotRead(int error, LanguageIndex messages)
{
    // The message carries the system's text for the errno value taken right after the failing
    // call.
    return failed(UserFileReading::Status::CannotRead, lt::ReadCannotOpen.in(messages).arg(qt_error_string(error)));
}

}  // namespace

// stat follows links, so a link mode never reaches this function; a regular file's mode would fall
// through to KindOther.
const LangText& fileKindText(unsigned mode)
{
    if (S_ISDIR(mode))
        return lt::KindFolder;
    if (S_ISFIFO(mode))
        return lt::KindPipe;
    if (S_ISSOCK(mode))
        return lt::KindSocket;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return lt::KindDevice;
    return lt::KindOther;
}

namespace {

UserFileReading notAFile(mode_t mode, LanguageIndex messages)
{
    return failed(UserFileReading::Status::NotAFile, lt::ReadNotAFile.in(messages).arg(fileKindText(mode).in(messages)));
}

// Closes the descriptor on every return from readUserFile, including the early failure returns
// after open.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

std::optional<unsigned> nonFileModeAt(const QString& path)
{
    struct stat status {};
    // A failed stat and a regular file both give none, so the caller cannot tell "nothing there"
    // from "a file".
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return std::nullopt;
    return unsigned(status.st_mode);
}

UserFileReading readUserFile(const QString& path, qint64 maxBytes, LanguageIndex messages)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::stat(native.constData(), &status) != 0)
        return cannotRead(errno, messages);
    if (!S_ISREG(status.st_mode))
        return notAFile(status.st_mode, messages);

    // Something else may have taken the name meanwhile: opened without
    // waiting, and looked at again through the descriptor.
    const Descriptor file(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return cannotRead(errno, messages);
    if (::fstat(file.get(), &status) != 0)
        return cannotRead(errno, messages);
    if (!S_ISREG(status.st_mode))
        return notAFile(status.st_mode, messages);

    UserFileReading reading;
    // One byte past the limit tells whether there is more; the size the file
    // reports is not trusted (a file may still grow).
    reading.bytes.resize(qsizetype(qMin<qint64>(maxBytes + 1, qMax<qint64>(status.st_size + 1, 4096))));
    qsizetype filled = 0;
    for (;;) {
        // A full buffer that is still within the limit doubles, capped at maxBytes + 1. Once
        // filled passes maxBytes, reading stops without waiting for the end of the file.
        if (filled == reading.bytes.size()) {
            if (filled > maxBytes)
                break;
            reading.bytes.resize(qsizetype(qMin<qint64>(maxBytes + 1, qint64(filled) * 2)));
        }
        const ssize_t got = ::read(file.get(), reading.bytes.data() + filled, std::size_t(reading.bytes.size() - filled));
        if (got < 0) {
            // An interrupted read retries the same call; any other error discards what was read.
            if (errno == EINTR)
                continue;
            return cannotRead(errno, messages);
        }
        if (got == 0)
            break;
        filled += got;
    }
    // With maxBytes 0, the one-byte buffer is filled and the file is reported as truncated; an
    // empty file reads 0 bytes and is not truncated.
    reading.truncated = filled > maxBytes;
    reading.bytes.truncate(qsizetype(qMin<qint64>(filled, maxBytes)));
    reading.status = UserFileReading::Status::Read;
    return reading;
}
