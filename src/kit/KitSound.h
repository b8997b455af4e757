#pragma once
// The standard beeps and the sounds stored inside the program. Both go through
// the desktop's sound service where the program was built with it; without
// the service or without an audio device they stay silent (the simple beep
// falls back to the display's bell). Neither ever fails its caller.

#include <QString>

// 0 simple beep, 1 asterisk, 2 exclamation, 3 hand, 4 question, 5 default;
// any other code plays the default.
void SystemBeep(int code);

// Starts playing the stored sound ":/sounds/<name>.wav" and returns at once;
// false at the first step that fails: no such sound, no sound service, no
// audio device.
bool PlayResourceSound(const QString& name);

// The path the stored sound is played from: a file in memory, made on first
// use and kept for the run, with no name in any folder, so nothing is left
// behind when the program ends or is killed; empty when there is no such sound.
QString ResourceSoundFile(const QString& name);
