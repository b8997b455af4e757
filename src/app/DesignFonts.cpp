#include "app/DesignFonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

QStringList DesignFontPathsToAdd(const QString& folder, const QStringList& installedFamilies)
{
    QStringList paths;
    const QDir dir(folder);
    for (const DesignFontFile& font : DesignFontFiles) {
        if (installedFamilies.contains(QString::fromLatin1(font.family), Qt::CaseInsensitive))
            continue;
        const QString path = dir.filePath(QString::fromLatin1(font.fileName));
        if (QFileInfo(path).isFile())
            paths << path;
    }
    return paths;
}

QStringList AddApplicationFonts(const QStringList& paths)
{
    QStringList added;
    for (const QString& path : paths) {
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0)
            continue;
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            if (!added.contains(family))
                added << family;
    }
    return added;
}

QStringList RegisterDesignFonts(const QString& folder)
{
    return AddApplicationFonts(DesignFontPathsToAdd(folder, QFontDatabase::families()));
}
