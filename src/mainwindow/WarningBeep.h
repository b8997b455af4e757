#pragma once
// The warning beep of the size controls at their limits: the system's
// exclamation sound.

#include <functional>

void WarningBeep();

// Replaces the sound (an empty function restores the system beep); lets the
// beeps be counted where no sound can be heard.
void setWarningBeepSound(std::function<void()> sound);
