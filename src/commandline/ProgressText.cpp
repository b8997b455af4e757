/*
 * Formats the progress line of a batch and the time left it shows.
 */
#include "commandline/ProgressText.h"

#include "localisation/CommandLineTexts.h"

#include <cmath>

QString timeLeftText(qint64 seconds)
{
    // A negative count shows as "0:00".
    seconds = std::max<qint64>(0, seconds);
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 % 60;
    const QString secs = QStringLiteral("%1").arg(seconds % 60, 2, 10, QChar(u'0'));
    // From an hour on, hours lead: 3725 s gives "1:02:05".
    if (hours > 0)
        return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QChar(u'0')).arg(secs);
    return QStringLiteral("%1:%2").arg(minutes).arg(secs);
}

QString progressText(int finished, int total, double seconds, LanguageIndex language)
{
    const QString done = QStringLiteral("%1/%2").arg(finished).arg(total);
    if (finished <= 0 || seconds <= 0)
        return done;
    const double rate = finished / seconds;
    // Pictures left divided by the rate so far, rounded up: 3 of 10 done in 6 s is 0.5 a second
    // and 14 s left.
    const qint64 left = qint64(std::ceil((total - finished) / rate));
    return lt::RenderProgress.in(language).arg(done, QString::number(rate, 'f', 1), timeLeftText(left));
}
