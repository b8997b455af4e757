#pragma once
// The name of the temporary file a picture or parameter file is written to
// before it takes its place: in the same folder, recognisably the file's own
// (a leftover after a crash tells which file it belongs to), and within the
// file system's limit on the length of one name, also for names that use the
// whole limit themselves.

#include <QString>

// The longest name, in bytes, that the common file systems take.
inline constexpr int FileNameByteLimit = 255;

// The letters and digits of the tag that keeps temporary names of one file apart.
inline constexpr int TemporaryTagLength = 6;

// The name's length in bytes as the file system stores it.
int fileNameBytes(const QString& fileName);

// The temporary name for `fileName` with a tag that keeps several of them
// apart: the name, "~" and the tag when that fits in `byteLimit`; otherwise
// the name's beginning, "~", its last characters (where the extension is),
// "~" and the tag, cut at whole characters to fit.
QString temporaryFileName(const QString& fileName, const QString& tag, int byteLimit = FileNameByteLimit);

// Whether a leftover temporary name was made for `fileName`.
bool isTemporaryNameOf(const QString& temporaryName, const QString& fileName);

// Whether `candidate` is exactly a temporary name the program makes for
// `fileName` in a folder of that byte limit: temporaryFileName() with a tag of
// TemporaryTagLength letters and digits. Leftovers of that pattern, and only
// those, are the file's own to clear.
bool isTemporaryFileName(const QString& candidate, const QString& fileName, int byteLimit = FileNameByteLimit);
