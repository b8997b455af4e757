/*
 * Gives the file dialogs icons and type names judged from a file's name and kind alone, through
 * one provider that every dialog shares.
 */
#include "kit/NameOnlyFileIcons.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QMimeType>

// Declared again because overriding the QFileInfo overload would otherwise hide this one from
// icon(Folder) and icon(File) below.
QIcon NameOnlyFileIconProvider::icon(IconType type) const { return QFileIconProvider::icon(type); }

QIcon NameOnlyFileIconProvider::icon(const QFileInfo& info) const
{
    // The folder listing has already read each entry's kind; nothing here opens it.
    if (info.isDir())
        return icon(Folder);
    // MatchExtension makes the database judge by the name's suffix only; a type with no theme icon
    // gets the plain file icon.
    const QMimeType mime = m_types.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    const QIcon themed = QIcon::fromTheme(mime.iconName());
    return themed.isNull() ? icon(File) : themed;
}

QString NameOnlyFileIconProvider::type(const QFileInfo& info) const
{
    if (!info.isFile())
        return QAbstractFileIconProvider::type(info);  // folders, links, pipes, devices: by kind
    const QMimeType mime = m_types.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    // The readable description is preferred, and its MIME name stands in when there is none.
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}

void decideFileIconsByName(QFileDialog& dialog)
{
    static NameOnlyFileIconProvider provider;
    dialog.setIconProvider(&provider);
}
