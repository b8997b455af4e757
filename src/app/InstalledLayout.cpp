/*
 * Decides whether a program counts as installed, and so whether it keeps its settings and log
 * beside itself or in the per-user folders.
 */
#include "app/InstalledLayout.h"

#include <QDir>
#include <QFileInfo>

const char* ApplicationId()
{
    return GLIMMERSET_APP_ID;
}

bool IsInstalledProgramFolder(const QString& programFolder)
{
    const QDir folder(programFolder);
    if (folder.dirName() != QLatin1String("bin"))
        return false;
    // For a program in /usr/bin this asks whether /usr/share/applications/<id>.desktop is a file;
    // a folder by that name does not count.
    const QString entry = QStringLiteral("../share/applications/%1.desktop").arg(QLatin1String(ApplicationId()));
    return QFileInfo(folder.filePath(entry)).isFile();
}

bool KeepsFilesBesideProgram(const QString& programPath)
{
    const QFileInfo program(programPath);
    const QString folder = program.absolutePath();
    return !IsInstalledProgramFolder(folder) && QFileInfo(folder).isWritable();
}
