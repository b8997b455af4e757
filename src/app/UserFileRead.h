#pragma once
// Reading a file the user names: only a regular file is read. A folder, a
// named pipe, a socket or a device is refused at once, before it is opened,
// so nothing waits for a writer that may never come and no device is touched.

#include "localisation/LangText.h"

#include <QByteArray>
#include <QString>

#include <optional>

struct UserFileReading {
    enum class Status { Read, NotAFile, CannotRead };
    Status status = Status::CannotRead;
    QByteArray bytes;        // at most the bytes asked for
    bool truncated = false;  // the file holds more than that
    QString error;           // why it was not read, in the language asked for
};

// What a file that is no regular file is ("a folder", "a named pipe (FIFO)"...),
// from its stat() mode.
const LangText& fileKindText(unsigned mode);

// The stat() mode of what is at `path` (links followed) when it is something
// other than a regular file; none when it is a file or nothing is there.
std::optional<unsigned> nonFileModeAt(const QString& path);

// Reads up to `maxBytes` bytes of the file at `path` (links followed).
UserFileReading readUserFile(const QString& path, qint64 maxBytes, LanguageIndex messages);
