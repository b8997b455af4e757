#pragma once
// The windows live in a module of their own, loaded when the window starts:
// the render command, --help and --version never map the window libraries.
// The core finds the module from the executable's folder (PrivateParts.h): in
// the package's private library folder once installed, beside it in a build tree.

#include <string>
#include <vector>

class FontConfigWarmUp;

// The module's one entry point, looked up by this name. The font
// configuration is being read on a thread of its own meanwhile, started
// before the module was loaded.
inline constexpr char WindowEntryName[] = "glimmersetWindowMain";
using WindowEntry = int (*)(int argc, char** argv, FontConfigWarmUp& fontConfiguration);

// The places to look for the module, in order, for a program in this folder.
std::vector<std::string> WindowModulePaths(const std::string& programFolder);

// The window program: the command line answered without the window system
// where it can be, else the module loaded and run. The exit status.
int runWindowProgram(int argc, char** argv);
