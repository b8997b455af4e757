#include "picture/encoders/SafeFileWrite.h"

#include "picture/encoders/EncodeError.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString shownName(const QString& path) { return QDir::toNativeSeparators(path); }

// Whether the owner's write permission is missing. The permission bits are
// read rather than a write attempted, because the administrator may write any
// file and would replace a file the user marked read-only.
bool isReadOnly(const QFileInfo& info)
{
    return !(info.permissions() & QFileDevice::WriteOwner);
}

}  // namespace

void writeFileSafely(const QString& path, const FileContentWriter& writer)
{
    const QFileInfo existing(path);
    if (existing.exists()) {
        if (existing.isDir())
            throw EncodeError(QStringLiteral("Cannot write the file %1: a folder has that name").arg(shownName(path)));
        if (isReadOnly(existing))
            throw EncodeError(QStringLiteral("Cannot replace the file %1: it is read-only").arg(shownName(path)));
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EncodeError(QStringLiteral("Cannot write the file %1: %2").arg(shownName(path), file.errorString()));

    // An exception from the writer leaves the save file uncommitted; its
    // destructor removes the temporary file.
    writer(file);

    if (!file.commit())
        throw EncodeError(QStringLiteral("Cannot write the file %1: %2").arg(shownName(path), file.errorString()));
}
