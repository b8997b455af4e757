#pragma once
// The slot that opens the About window. Every window calls it for F1 and for a
// double click on its title bar; until the About window exists it is empty and
// a call does nothing.

#include <functional>

std::function<void()>& ShowAboutHookSlot();
void ShowAboutHook();
