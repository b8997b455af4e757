#pragma once
// The tooltip shown for a kit window's control: the part of its hint text
// before the first "|" (what follows the bar belongs to the status line), with
// each CR starting a new tooltip line.

#include <QString>

// The part of a hint before its first bar; the whole hint when it has none.
inline QString HintBeforeBar(const QString& hint) { return hint.section(QLatin1Char('|'), 0, 0); }

inline QString TooltipPartOf(const QString& hint)
{
    QString shown = HintBeforeBar(hint);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}
