#pragma once
// The tooltip shown for a kit window's control: the part of its hint text
// before the first "|" (what follows the bar belongs to the status line), with
// each CR starting a new tooltip line.

#include <QString>

inline QString TooltipPartOf(const QString& hint)
{
    QString shown = hint.section(QLatin1Char('|'), 0, 0);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}
