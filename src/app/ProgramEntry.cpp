// The program's main, in its core: the launcher calls it for every command
// line it does not answer itself.
#include "app/PrivateParts.h"
#include "app/WindowModule.h"
#include "commandline/RenderCommand.h"

extern "C" __attribute__((visibility("default"))) int glimmersetMain(int argc, char** argv)
{
    static_assert(sizeof(CoreEntryName) == sizeof("glimmersetMain"));
    // The first argument decides, before any window or application object exists.
    if (isRenderCommand(argc, argv))
        return runRenderCommand(argc, argv);
    return runWindowProgram(argc, argv);
}
