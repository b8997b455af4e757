#include "commandline/FileKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file system allows some 40 links in a row before it gives up; so does this.
constexpr int MostLinksFollowed = 40;

FileKey existingFile(const struct stat& status) { return {true, quint64(status.st_dev), quint64(status.st_ino), {}}; }

// The name `path` gives in its folder, the folder known by device and inode
// (so that another spelling or a link to the folder is the same name).
FileKey entryOf(const QString& path)
{
    const QFileInfo info(path);
    struct stat folder {};
    if (::stat(QFile::encodeName(info.absolutePath()).constData(), &folder) != 0)
        return {false, 0, 0, QFile::encodeName(QDir::cleanPath(info.absoluteFilePath()))};
    return {false, quint64(folder.st_dev), quint64(folder.st_ino), QFile::encodeName(info.fileName())};
}

}  // namespace

std::vector<FileKey> readFileKeys(const QString& path)
{
    std::vector<FileKey> keys;
    QString at = path;
    for (int links = 0; links <= MostLinksFollowed; ++links) {
        const QByteArray native = QFile::encodeName(at);
        struct stat status {};
        if (::lstat(native.constData(), &status) != 0)
            return {};
        if (!S_ISLNK(status.st_mode)) {
            keys.push_back(existingFile(status));
            return keys;
        }
        keys.push_back(entryOf(at));
        const QString target = QFile::symLinkTarget(at);
        if (target.isEmpty())
            return {};
        at = target;
    }
    return {};
}

FileKey writeFileKey(const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISLNK(status.st_mode))
        return existingFile(status);
    return entryOf(path);
}
