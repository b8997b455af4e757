#pragma once
// The render command run as a whole process, measured: its wall-clock time
// and its peak resident size as the system reports it for the process.

#include <QString>
#include <QStringList>

struct MeasuredRun {
    bool ok = false;  // it ended with status 0
    double ms = 0;
    double peakMiB = 0;
};

// Runs `executable` with the arguments in `folder` to its end, without a
// display, under a data-size limit (ulimit -d) when one is given.
MeasuredRun runMeasured(const QByteArray& executable, const QStringList& arguments, const QString& folder,
                        qint64 dataLimitBytes = 0);
