// The window module's entry point: the core calls it once the command
// line asks for the window.
#include "app/GlimmersetApp.h"
#include "app/WindowModule.h"

extern "C" __attribute__((visibility("default"))) int glimmersetWindowMain(int argc, char** argv,
                                                                         FontConfigWarmUp& fontConfiguration)
{
    static_assert(sizeof(WindowEntryName) == sizeof("glimmersetWindowMain"));
    return runGlimmerset(argc, argv, fontConfiguration);
}
