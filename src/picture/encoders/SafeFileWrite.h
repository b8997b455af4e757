#pragma once
// Writing files so that a save either completes or changes nothing: the bytes
// go to new files beside the final ones, every write is checked and the files
// are on the disk before any of them replaces an older file. A set of files
// (a picture and its parameter file) is prepared completely before the first
// of them takes its place, so a failure at any point before the final renames
// leaves the folder exactly as it was.
//
// Where the file system has unnamed files, the new files have no name while
// they are written: a program killed meanwhile leaves nothing behind. A new
// file gets its final name directly; one that replaces an older file takes a
// temporary name ("Hello.png~Ab12Cd") only for the moment of the replacing
// rename. Elsewhere the files are written under their temporary names. Either
// way, each save first clears the leftovers of its own final names that a
// save killed at the wrong moment left: names of exactly that pattern,
// untouched since before the save began and held by no save at work.

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class QIODevice;

using FileContentWriter = std::function<void(QIODevice&)>;

// One file of a set: its final path and what writes its contents.
struct FileToWrite {
    QString path;
    FileContentWriter writer;
};

// Writes the files, in order, each to a temporary file in its own folder, then
// puts them in place in the same order. Raises EncodeError, or passes a
// writer's exception on unchanged, and then every temporary file is removed
// and every older file is as it was. Refused before anything is written:
// an existing file whose owner may not write it (for every user, the
// administrator included) or that the user could not write, a folder or any
// other non-file under a final name, a name too long for the file system.
// A symbolic link under a final name is replaced by the new file, never
// written through.
void writeFilesSafely(const std::vector<FileToWrite>& files);

// The same for one file.
void writeFileSafely(const QString& path, const FileContentWriter& writer);

// True when `path` is a plain file (not a link) that already holds exactly
// `bytes`: writing them again would change nothing but its time, and would
// make it look newer than what was made from it.
bool fileHoldsExactly(const QString& path, const QByteArray& bytes);
