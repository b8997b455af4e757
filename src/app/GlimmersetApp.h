#pragma once

class FontConfigWarmUp;

// The entry sequence: creates the three long-lived windows in their order and
// runs the event loop until the main window has closed. The font
// configuration, read on a thread of its own, is awaited before the first
// font lookup.
int runGlimmerset(int argc, char** argv, FontConfigWarmUp& fontConfiguration);
