#pragma once
// Running the program as a terminal runs it: no display, no platform chosen,
// the locale given, in a folder of the test's choosing.

#include <QProcess>
#include <QString>
#include <QStringList>

struct Outcome {
    int exitCode = -1;  // -1 when the program did not end normally
    QString out;
    QString err;
};

// Sets the process up to run in `folder` without a display, with LANG = `lang`.
void prepareWithoutDisplay(QProcess& process, const QString& folder, const QString& lang);

// Runs the program with the arguments, prepared so, and waits for its end.
Outcome runProgramIn(const QString& folder, const QStringList& arguments, const QString& lang, int waitMs);
