#pragma once
// "glimmerset render [options] FILE.glm...": pictures from parameter files,
// without a window. Exit status 0 when every picture was made, 1 when an
// input was refused or a file could not be written, 2 for a usage error.

#include <QString>

inline constexpr int RenderAllMade = 0;
inline constexpr int RenderSomeFailed = 1;
inline constexpr int RenderUsageError = 2;

// Whether the program's arguments ask for the render command (the first one is "render").
bool isRenderCommand(int argc, char** argv);

// Runs the command; argv[1] is "render". Creates its own application object.
int runRenderCommand(int argc, char** argv);
