/*
 * Holds one callback; ShowAboutHook runs it only when it is set.
 */
#include "kit/ShowAboutHook.h"

std::function<void()>& ShowAboutHookSlot()
{
    static std::function<void()> slot;
    return slot;
}

void ShowAboutHook()
{
    if (auto& slot = ShowAboutHookSlot())
        slot();
}
