/*
 * Finds the design font files in a folder and adds them to the application's own font list.
 * DesignFontPathsToAdd picks the entries of DesignFontFiles whose family is not yet known and
 * whose file exists, and AddApplicationFonts loads those paths and gathers the families they
 * bring. RegisterDesignFonts checks against every family the font system has.
 * RegisterDesignFontsNamed counts the unnamed design families as present, so only the named ones
 * can be loaded.
 */
#include "app/DesignFonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

QStringList DesignFontPathsToAdd(const QString& folder, const QStringList& installedFamilies)
{
    QStringList paths;
    const QDir dir(folder);
    for (const DesignFontFile& font : DesignFontFiles) {
        // The match ignores case, so a family installed as "tahoma" still keeps the file out.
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
        // A negative id means the file could not be loaded as a font, so it adds no family.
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

QStringList DesignFamiliesNamed(const QStringList& fontNames)
{
    QStringList named;
    for (const DesignFontFile& font : DesignFontFiles)
        if (fontNames.contains(QString::fromLatin1(font.family), Qt::CaseInsensitive))
            named << QString::fromLatin1(font.family);
    return named;
}

QStringList RegisterDesignFontsNamed(const QStringList& fontNames, const QString& folder)
{
    const QStringList named = DesignFamiliesNamed(fontNames);
    if (named.isEmpty())
        return {};
    // A design family nobody named counts as present, so its file stays out.
    QStringList present = QFontDatabase::families();
    for (const DesignFontFile& font : DesignFontFiles)
        if (!named.contains(QString::fromLatin1(font.family)))
            present << QString::fromLatin1(font.family);
    return AddApplicationFonts(DesignFontPathsToAdd(folder, present));
}
