#pragma once
// Where the program keeps the files it writes for itself (the settings file,
// the error log). A program run from a folder of its own that the user can
// write (a build folder, a copied program) keeps them beside itself, as it
// always did. An installed program keeps them in the per-user folders, even
// when its folder happens to be writable (root running /usr/bin/glimmerset):
// a system folder never collects them, and removing the package leaves
// nothing of the program behind.

#include <QString>

// The reverse-DNS application id: the name of the desktop entry, the icon
// and the metadata once installed.
const char* ApplicationId();

// Whether the program in this folder is installed: the folder is the "bin"
// of a prefix whose "share/applications" holds the program's desktop entry.
bool IsInstalledProgramFolder(const QString& programFolder);

// Whether the settings file and the log belong beside the program at this
// path: its folder is writable and it is not an installed program.
bool KeepsFilesBesideProgram(const QString& programPath);
