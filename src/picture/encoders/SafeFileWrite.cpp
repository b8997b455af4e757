#include "picture/encoders/SafeFileWrite.h"

#include "picture/encoders/CheckedFileDevice.h"
#include "picture/encoders/EncodeError.h"
#include "localisation/PictureWriteTexts.h"
#include "picture/encoders/TemporaryFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString shownName(const QString& path) { return QDir::toNativeSeparators(path); }

[[noreturn]] void refuse(const QString& path, const BothLanguages& why)
{
    throw EncodeError(BothLanguages::of(lt::CannotWriteFile).arg(shownName(path), why));
}

// The same for the system's own reason.
[[noreturn]] void refuse(const QString& path, const QString& systemWhy)
{
    refuse(path, BothLanguages::same(systemWhy));
}

QString randomTag()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString tag;
    for (int i = 0; i < TemporaryTagLength; ++i)
        tag += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return tag;
}

// One file of the set on its way: the final name, the new contents, and
// whether an older file was there.
struct PendingFile {
    QString path;
    QString temporary;  // the name beside the final one, while one is taken
    bool replacesOlder = false;
    struct stat older {};
    // The new contents, open and locked until the set is done: a save that
    // is still at work is never taken for the leftovers of one that died.
    std::unique_ptr<CheckedFileDevice> device;
    bool unnamed = false;  // the new file has no name until it is placed
    int olderHeld = -1;    // the older file, locked while it waits under the temporary name
    bool placed = false;            // the new file is under the final name
    bool olderAtTemporary = false;  // the older file was exchanged to the temporary name

    PendingFile() = default;
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile()
    {
        if (olderHeld >= 0)
            ::close(olderHeld);
    }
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
        refuse(file.path, BothLanguages::of(lt::NameNamesNoFile));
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
        refuse(file.path, BothLanguages::of(lt::FolderHasTheName));
    if (!S_ISREG(file.older.st_mode))
        refuse(file.path, BothLanguages::of(lt::NoFileHasTheName));
    // The permission bits are read rather than a write attempted: the
    // administrator may write any file and would replace one the user marked
    // read-only.
    if (!(file.older.st_mode & S_IWUSR) || (::geteuid() != 0 && ::access(native.constData(), W_OK) != 0))
        throw EncodeError(BothLanguages::of(lt::FileIsReadOnly).arg(shownName(file.path)));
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

// A name beside the final one that nobody else holds (an existing name, a
// planted link included, is never opened or replaced), given by `take`,
// which answers false with errno set when the name is not free.
bool takeTemporaryName(PendingFile& file, const std::function<bool(const QByteArray&)>& take)
{
    const QFileInfo info(file.path);
    const int limit = nameByteLimit(info.absolutePath());
    for (int attempt = 0;; ++attempt) {
        file.temporary = QDir(info.path()).filePath(temporaryFileName(info.fileName(), randomTag(), limit));
        if (take(QFile::encodeName(file.temporary)))
            return true;
        if (errno != EEXIST || attempt == 100) {
            const int error = errno;
            file.temporary.clear();
            errno = error;
            return false;
        }
    }
}

// Where the file system has no unnamed files: the new file is created under
// its temporary name and written there.
int createNamedTemporary(PendingFile& file)
{
    int descriptor = -1;
    if (!takeTemporaryName(file, [&descriptor](const QByteArray& name) {
            descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            return descriptor >= 0;
        }))
        refuse(file.path, qt_error_string(errno));
    return descriptor;
}

// Gives a finished unnamed file a name: 0, or -1 with errno set.
int linkUnnamed(int descriptor, const QByteArray& name)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(descriptor);
    return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW);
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

// Writes the new contents completely and puts them on the disk: to a file
// without a name, which gets one only when it is placed, or, where the file
// system has no unnamed files, to the temporary name directly.
void prepare(PendingFile& file, const FileContentWriter& writer)
{
    const int unnamed = createUnnamed(QFileInfo(file.path).path());
    file.unnamed = unnamed >= 0;
    file.device = std::make_unique<CheckedFileDevice>(file.unnamed ? unnamed : createNamedTemporary(file));
    // Nobody else has the new file yet, so the lock is free; should it fail,
    // only the leftovers' clearing loses its sign, and the age still counts.
    ::flock(file.device->descriptor(), LOCK_EX | LOCK_NB);
    keepOlderAttributes(file.device->descriptor(), file);
    writer(*file.device);
    if (!file.device->finish())
        refuse(file.path, file.device->errorString());
}

int renameOrExchange(const PendingFile& file, unsigned flags)
{
    return ::renameat2(AT_FDCWD, QFile::encodeName(file.temporary).constData(), AT_FDCWD,
                       QFile::encodeName(file.path).constData(), flags);
}

// Locks the older file before it is exchanged to the temporary name, so that
// it is not taken for a leftover there. Where it cannot be opened (a link,
// no right to read it) it goes unlocked; its age still protects it.
void holdOlder(PendingFile& file)
{
    const int held = ::open(QFile::encodeName(file.path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (held < 0)
        return;
    struct stat status {};
    if (::fstat(held, &status) != 0 || status.st_dev != file.older.st_dev || status.st_ino != file.older.st_ino
        || ::flock(held, LOCK_EX | LOCK_NB) != 0) {
        ::close(held);
        return;
    }
    file.olderHeld = held;
}

// Puts the new file under its final name. A new file without a name is
// linked there directly and never has another name. Over an older file it
// takes a temporary name first, for the one atomic step that replaces: an
// older file is exchanged with it, so it can be put back when a later file
// of the set fails (the last file of the set needs no way back, and a plain
// rename replaces the older one; so does it where the file system cannot
// exchange). False with errno set when it cannot be placed.
bool place(PendingFile& file, bool last)
{
    if (file.unnamed && !file.replacesOlder) {
        if (linkUnnamed(file.device->descriptor(), QFile::encodeName(file.path)) == 0) {
            file.placed = true;
            return true;
        }
        // Something took the name since it was looked at: replaced as before.
        if (errno != EEXIST)
            return false;
    }
    if (file.unnamed && file.temporary.isEmpty()
        && !takeTemporaryName(file, [&file](const QByteArray& name) { return linkUnnamed(file.device->descriptor(), name) == 0; }))
        return false;
    if (file.replacesOlder && !last) {
        holdOlder(file);
        if (renameOrExchange(file, RENAME_EXCHANGE) == 0) {
            file.placed = file.olderAtTemporary = true;
            return true;
        }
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

// How long a leftover that cannot be locked (a link, a file nobody may read)
// must have been left alone before a save takes it for one of a save that died.
constexpr std::int64_t UnlockableLeftoverSeconds = 10 * 60;

bool changedBefore(const struct stat& status, const timespec& moment, std::int64_t seconds = 0)
{
    const std::int64_t limit = std::int64_t(moment.tv_sec) - seconds;
    return std::int64_t(status.st_ctim.tv_sec) < limit
        || (std::int64_t(status.st_ctim.tv_sec) == limit && status.st_ctim.tv_nsec < moment.tv_nsec);
}

// Removes a leftover temporary file of a save that ended before it could
// (killed, the machine stopped): one untouched since before this save began
// and held by no save. One still locked belongs to a save at work.
void removeLeftover(const QByteArray& path, const timespec& began)
{
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0 || !changedBefore(status, began))
        return;
    if (!S_ISREG(status.st_mode)) {
        if (S_ISLNK(status.st_mode) && changedBefore(status, began, UnlockableLeftoverSeconds))
            ::unlink(path.constData());
        return;
    }
    const int held = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (held < 0) {
        if (changedBefore(status, began, UnlockableLeftoverSeconds))
            ::unlink(path.constData());
        return;
    }
    struct stat opened {};
    if (::flock(held, LOCK_EX | LOCK_NB) == 0 && ::fstat(held, &opened) == 0 && opened.st_dev == status.st_dev
        && opened.st_ino == status.st_ino)
        ::unlink(path.constData());
    ::close(held);
}

// How long a folder's list of possible leftovers serves the saves into it.
constexpr std::int64_t LeftoverListingNanoseconds = 5'000'000'000;

// The names in `folder` that may be leftover temporary files (a "~" before a
// tag). Leftovers are rare, and listing a folder of thousands of pictures
// takes longer than writing a small one: a run that writes many pictures into
// one folder lists it once every few seconds, not once a picture, so a batch
// takes the same time a picture however long it is. A leftover is a save's
// that died before the listing; one that dies in those seconds is cleared by
// a save after the next listing.
QStringList possibleLeftovers(const QString& folder)
{
    struct Listing {
        std::int64_t listedAt = 0;
        QStringList names;
    };
    static std::mutex mutex;
    static QHash<QString, Listing> listings;
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const std::int64_t nanoseconds = std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    {
        const std::lock_guard lock(mutex);
        const auto known = listings.constFind(folder);
        if (known != listings.cend() && nanoseconds - known->listedAt < LeftoverListingNanoseconds)
            return known->names;
    }
    Listing listing;
    listing.listedAt = nanoseconds;
    DIR* entries = ::opendir(QFile::encodeName(folder).constData());
    if (!entries)
        return {};
    while (const dirent* entry = ::readdir(entries)) {
        const std::size_t length = std::strlen(entry->d_name);
        if (length > std::size_t(TemporaryTagLength) && entry->d_name[length - TemporaryTagLength - 1] == '~')
            listing.names << QFile::decodeName(entry->d_name);
    }
    ::closedir(entries);
    const std::lock_guard lock(mutex);
    if (listings.size() > 64)
        listings.clear();
    listings.insert(folder, listing);
    return listing.names;
}

// Clears the leftover temporary files of the set's own final names (their
// exact pattern, nothing else) from each folder of the set.
void removeLeftovers(const std::vector<PendingFile>& files, const timespec& began)
{
    QStringList folders;
    for (const PendingFile& file : files) {
        const QString folder = QFileInfo(file.path).absolutePath();
        if (!folders.contains(folder))
            folders << folder;
    }
    for (const QString& folder : folders) {
        const int limit = nameByteLimit(folder);
        QStringList names;
        for (const PendingFile& file : files)
            if (QFileInfo(file.path).absolutePath() == folder)
                names << QFileInfo(file.path).fileName();
        for (const QString& candidate : possibleLeftovers(folder)) {
            for (const QString& name : names) {
                if (isTemporaryFileName(candidate, name, limit)) {
                    removeLeftover(QFile::encodeName(QDir(folder).filePath(candidate)), began);
                    break;
                }
            }
        }
    }
}

// Removes every temporary name left when the set is abandoned.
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
    timespec began {};
    ::clock_gettime(CLOCK_REALTIME, &began);
    std::vector<PendingFile> pending(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        pending[i].path = files[i].path;
        checkFinalName(pending[i]);
    }
    removeLeftovers(pending, began);
    const PendingSet cleanup(pending);
    for (std::size_t i = 0; i < files.size(); ++i)
        prepare(pending[i], files[i].writer);

    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (place(pending[i], i + 1 == pending.size()))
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

bool fileHoldsExactly(const QString& path, const QByteArray& bytes)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status {};
    bool same = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size == bytes.size();
    // Compared a piece at a time; one byte more than expected shows a file
    // that grew since it was looked at.
    char piece[16384];
    qsizetype compared = 0;
    while (same) {
        const ssize_t got = ::read(descriptor, piece, sizeof piece);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            same = got == 0 && compared == bytes.size();
            break;
        }
        same = compared + got <= bytes.size() && std::memcmp(piece, bytes.constData() + compared, std::size_t(got)) == 0;
        compared += got;
    }
    ::close(descriptor);
    return same;
}
