#pragma once
// The program's private parts, found from the folder of its executable: in
// the package's private library folder once installed, beside the executable
// in a build tree. The core (everything but the windows, with the toolkit's
// Core and Gui) is loaded by the launcher, the windows' module by the core
// when the window starts, the formats module at the first GIF, JPEG or WebP
// picture. Without the toolkit: the launcher uses it.

#include <string>
#include <vector>

// The core's file and its one entry point, the program's main.
inline constexpr char CoreFileName[] = GLIMMERSET_CORE_FILE;
inline constexpr char CoreEntryName[] = "glimmersetMain";
using CoreEntry = int (*)(int argc, char** argv);

// The places to look for a private part, in order, for a program in this folder.
std::vector<std::string> privatePartPaths(const std::string& programFolder, const std::string& fileName);

// The folder of the running executable, whatever name it was started by
// (empty when the system does not say).
std::string programFolder();

// The entry point `entryName` of the first of `paths` that exists, loaded with
// dlopen's `flags`. Null, with `why` set, when none exists ("<the first
// path>: not found"), when it cannot be loaded (the loader's reason) or when
// it lacks the entry point.
void* privatePartEntry(const std::vector<std::string>& paths, const char* entryName, int flags, std::string& why);
