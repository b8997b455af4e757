/*
 * Plays the installed replacement sound when one is set, else the system beep; the replacement
 * lives in a function-local static.
 */
#include "mainwindow/WarningBeep.h"

#include "kit/KitSound.h"

namespace {
std::function<void()>& replacement()
{
    static std::function<void()> sound;
    return sound;
}
}  // namespace

void WarningBeep()
{
    if (replacement())
        replacement()();
    else
        SystemBeep(2);  // the exclamation
}

void setWarningBeepSound(std::function<void()> sound) { replacement() = std::move(sound); }
