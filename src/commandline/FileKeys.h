#pragma once
// The files of a render run as the file system knows them (see BatchConflicts.h).

#include "commandline/BatchConflicts.h"

#include <QString>

// What reading `path` reads: every link on the way, then the file; empty when
// there is nothing to read there.
std::vector<FileKey> readFileKeys(const QString& path);

// What writing `path` replaces: the file there, or the name in its folder
// when there is none or it is a link (which the writing replaces, not follows).
FileKey writeFileKey(const QString& path);
