#include "picture/encoders/SafeFileWrite.h"

#include "picture/encoders/CheckedFileDevice.h"
#include "picture/encoders/EncodeError.h"
#include "picture/encoders/TemporaryFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString shownName(const QString& path) { return QDir::toNativeSeparators(path); }

[[noreturn]] void refuse(const QString& path, const QString& why)
{
    throw EncodeError(QStringLiteral("Cannot write the file %1: %2").arg(shownName(path), why));
}

QString randomTag()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString tag;
    for (int i = 0; i < 6; ++i)
        tag += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return tag;
}

// One file of the set on its way: the final name, the temporary file that
// holds the new contents, and whether an older file was there.
struct PendingFile {
    QString path;
    QString temporary;
    bool replacesOlder = false;
    struct stat older {};
    bool placed = false;         // the new file is under the final name
    bool olderAtTemporary = false;  // the older file was exchanged to the temporary name
};

int nameByteLimit(const QString& folder)
{
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return limit > 0 ? int(qMin<long>(limit, INT_MAX)) : FileNameByteLimit;
}

// What is under the final name now, and whether it may be replaced.
void checkFinalName(PendingFile& file)
{
    const QByteArray native = QFile::encodeName(file.path);
    const QFileInfo info(file.path);
    if (info.fileName().isEmpty())
        refuse(file.path, QStringLiteral("the name names no file"));
    if (fileNameBytes(info.fileName()) > nameByteLimit(info.absolutePath()) || native.size() >= PATH_MAX)
        refuse(file.path, qt_error_string(ENAMETOOLONG));

    if (::lstat(native.constData(), &file.older) != 0) {
        if (errno != ENOENT)
            refuse(file.path, qt_error_string(errno));
        return;
    }
    file.replacesOlder = true;
    if (S_ISLNK(file.older.st_mode))
        return;  // the link itself is replaced; where it points is never touched
    if (S_ISDIR(file.older.st_mode))
        refuse(file.path, QStringLiteral("a folder has that name"));
    if (!S_ISREG(file.older.st_mode))
        refuse(file.path, QStringLiteral("something that is no file has that name"));
    // The permission bits are read rather than a write attempted: the
    // administrator may write any file and would replace one the user marked
    // read-only.
    if (!(file.older.st_mode & S_IWUSR) || (::geteuid() != 0 && ::access(native.constData(), W_OK) != 0))
        throw EncodeError(QStringLiteral("Cannot replace the file %1: it is read-only").arg(shownName(file.path)));
}

bool unnamedFilesWork()
{
    static const bool work = QFileInfo(QStringLiteral("/proc/self/fd")).isDir();
    return work;
}

// A file in the folder without a name yet: a program killed while writing it
// leaves nothing behind. Not every file system has them; -1 then.
int createUnnamed(const QString& folder)
{
#ifdef O_TMPFILE
    if (unnamedFilesWork())
        return ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#endif
    Q_UNUSED(folder);
    return -1;
}

// Gives the file its temporary name beside the final one: a name nobody else
// holds (an existing name, a planted link included, is never opened or
// replaced). An unnamed file is linked to it; otherwise the named file is
// created here, with descriptor -1.
int nameTemporary(PendingFile& file, int unnamed)
{
    const QFileInfo info(file.path);
    const int limit = nameByteLimit(info.absolutePath());
    for (int attempt = 0;; ++attempt) {
        file.temporary = QDir(info.path()).filePath(temporaryFileName(info.fileName(), randomTag(), limit));
        const QByteArray native = QFile::encodeName(file.temporary);
        int descriptor = -1;
        if (unnamed >= 0) {
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(unnamed);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, native.constData(), AT_SYMLINK_FOLLOW) == 0)
                return unnamed;
        } else {
            descriptor = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (descriptor >= 0)
                return descriptor;
        }
        if (errno != EEXIST || attempt == 100) {
            const int error = errno;
            file.temporary.clear();
            refuse(file.path, qt_error_string(error));
        }
    }
}

// A replaced file keeps its permissions and, where allowed, its owner.
void keepOlderAttributes(int descriptor, const PendingFile& file)
{
    if (!file.replacesOlder || S_ISLNK(file.older.st_mode))
        return;
    // Neither is worth failing the save for: the contents are what matters.
    if ((file.older.st_uid != ::geteuid() || file.older.st_gid != ::getegid())
        && ::fchown(descriptor, file.older.st_uid, file.older.st_gid) != 0) {
    }
    if (::fchmod(descriptor, file.older.st_mode & 07777) != 0) {
    }
}

// Writes the new contents completely: to an unnamed file that gets its
// temporary name only once it is whole and on the disk, or, where the file
// system has no unnamed files, to the temporary name directly.
void prepare(PendingFile& file, const FileContentWriter& writer)
{
    const int unnamed = createUnnamed(QFileInfo(file.path).path());
    CheckedFileDevice device(unnamed >= 0 ? unnamed : nameTemporary(file, -1));
    keepOlderAttributes(device.descriptor(), file);
    writer(device);
    if (!device.finish())
        refuse(file.path, device.errorString());
    if (unnamed >= 0)
        nameTemporary(file, unnamed);
    if (!device.closeFile())
        refuse(file.path, device.errorString());
}

int renameOrExchange(const PendingFile& file, unsigned flags)
{
    return ::renameat2(AT_FDCWD, QFile::encodeName(file.temporary).constData(), AT_FDCWD,
                       QFile::encodeName(file.path).constData(), flags);
}

// Puts the new file under its final name. An older file is exchanged with the
// temporary one, so it can be put back when a later file of the set fails;
// where the file system cannot exchange, a plain rename replaces it.
bool place(PendingFile& file)
{
    if (file.replacesOlder && renameOrExchange(file, RENAME_EXCHANGE) == 0) {
        file.placed = file.olderAtTemporary = true;
        return true;
    }
    if (renameOrExchange(file, 0) != 0)
        return false;
    file.placed = true;
    file.temporary.clear();
    return true;
}

// Undoes place(): the older file back under its name, or the new file gone.
void takeBack(PendingFile& file)
{
    if (file.olderAtTemporary) {
        if (renameOrExchange(file, RENAME_EXCHANGE) == 0)
            file.olderAtTemporary = false;
    } else if (file.placed && !file.replacesOlder) {
        ::unlink(QFile::encodeName(file.path).constData());
    }
    file.placed = false;
}

void removeTemporary(PendingFile& file)
{
    if (!file.temporary.isEmpty())
        ::unlink(QFile::encodeName(file.temporary).constData());
    file.temporary.clear();
}

// The renames themselves must reach the disk too; a file system that cannot
// sync a folder has nothing more to do.
void syncFolder(const QString& path)
{
    const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

// Removes every temporary file left when the set is abandoned.
class PendingSet {
public:
    explicit PendingSet(std::vector<PendingFile>& files) : m_files(files) {}
    ~PendingSet()
    {
        for (PendingFile& file : m_files)
            removeTemporary(file);
    }

private:
    std::vector<PendingFile>& m_files;
};

}  // namespace

void writeFilesSafely(const std::vector<FileToWrite>& files)
{
    std::vector<PendingFile> pending(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        pending[i].path = files[i].path;
        checkFinalName(pending[i]);
    }
    const PendingSet cleanup(pending);
    for (std::size_t i = 0; i < files.size(); ++i)
        prepare(pending[i], files[i].writer);

    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (place(pending[i]))
            continue;
        const int error = errno;
        for (std::size_t j = i; j-- > 0;)
            takeBack(pending[j]);
        refuse(pending[i].path, qt_error_string(error));
    }
    // Every new file is in place; what the temporary names hold now are the older files.
    for (PendingFile& file : pending)
        removeTemporary(file);
    // A picture and its parameter file share a folder: it is synced once.
    QStringList folders;
    for (const PendingFile& file : pending) {
        const QString folder = QFileInfo(file.path).absolutePath();
        if (!folders.contains(folder))
            folders << folder;
    }
    for (const QString& folder : folders)
        syncFolder(folder);
}

void writeFileSafely(const QString& path, const FileContentWriter& writer)
{
    writeFilesSafely({FileToWrite{path, writer}});
}
