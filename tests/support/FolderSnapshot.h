#pragma once
// What a folder holds, name by name: the kind of each entry and its contents
// (a link's target, a file's bytes), so a test can say that an operation left
// the folder exactly as it was.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

using FolderSnapshot = QMap<QString, QByteArray>;

inline FolderSnapshot snapshotOf(const QString& folder)
{
    FolderSnapshot entries;
    const QFileInfoList infos =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : infos) {
        QByteArray content;
        if (info.isSymLink()) {
            content = "link to " + QFile::encodeName(info.symLinkTarget());
        } else if (info.isDir()) {
            content = "folder";
        } else {
            QFile file(info.filePath());
            content = file.open(QIODevice::ReadOnly) ? "file " + file.readAll() : QByteArray("unreadable file");
        }
        entries.insert(info.fileName(), content);
    }
    return entries;
}

inline bool putFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

inline QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
