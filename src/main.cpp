#include "app/WindowModule.h"
#include "commandline/RenderCommand.h"

int main(int argc, char** argv)
{
    // The first argument decides, before any window or application object exists.
    if (isRenderCommand(argc, argv))
        return runRenderCommand(argc, argv);
    return runWindowProgram(argc, argv);
}
