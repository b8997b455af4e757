#pragma once
// The one line a long batch keeps up to date on a terminal: pictures done of
// the total, pictures per second so far, and the time left at that pace.

#include "localisation/LangText.h"

#include <QString>

// `seconds` is the time since the batch began. The rate and the time left
// appear once a picture is done and some time has passed.
QString progressText(int finished, int total, double seconds, LanguageIndex language);

// A time left in whole seconds as "m:ss", or "h:mm:ss" from an hour on.
QString timeLeftText(qint64 seconds);
