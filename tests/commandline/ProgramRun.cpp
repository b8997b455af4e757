/*
 * Starts the program in a chosen folder with no display, no platform override and LANG alone
 * choosing the language, then returns its status and both outputs.
 */
#include "ProgramRun.h"

#include <QProcessEnvironment>
#include <gtest/gtest.h>

void prepareWithoutDisplay(QProcess& process, const QString& folder, const QString& lang)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), lang);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
}

Outcome runProgramIn(const QString& folder, const QStringList& arguments, const QString& lang, int waitMs)
{
    QProcess process;
    prepareWithoutDisplay(process, folder, lang);
    process.start(QStringLiteral(GLIMMERSET_EXECUTABLE), arguments);
    EXPECT_TRUE(process.waitForFinished(waitMs));
    // After a crash or a kill the exit code means nothing, so -1 is given instead, and it can
    // never match an expected 0, 1 or 2.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}
