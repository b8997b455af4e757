#pragma once

#include <thread>

// The font configuration is read from disk the first time anything asks for a
// font: some 7-10 ms of parsing configuration files and mapping caches, all
// on the user-interface thread, right after the application object exists.
// Started on a thread of its own at the very beginning, that reading runs
// while the toolkit connects to the display and loads its platform plugin;
// the first font lookup then finds the configuration ready.
//
// Nothing is done where the toolkit does not use fontconfig. Nothing else may
// change the environment while the thread runs: make it after any such change.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Returns once the configuration is loaded (or could not be). Call it
    // before the first font lookup: fontconfig lets two threads load at once,
    // each doing the whole work, so a lookup that does not wait gains nothing.
    void wait();

private:
    std::thread m_loading;
};
