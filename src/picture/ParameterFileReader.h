#pragma once
// Reading a parameter file back: the exact inverse of the writer, for English
// and Russian files. It also takes LF-only line ends and a missing final line
// break; anything else is refused with the line and what was expected there.
// The reader never throws and reads no more than MaxParameterFileBytes.

#include "picture/ParameterRows.h"

#include <QByteArray>
#include <QString>

// The largest parameter file read. The longest file the program writes (a few
// hundred text lines of 4096 characters) stays well below it.
inline constexpr qint64 MaxParameterFileBytes = qint64(1) << 20;
// The longest line read: a text line of MaxParameterTextLine characters after
// its three tabs, or a font name, with room to spare.
inline constexpr qsizetype MaxParameterLineBytes = MaxParameterTextLine + 256;

struct ParameterFileError {
    QString file;
    int line = 0;  // 1-based; 0 when the file as a whole is refused
    QString what;  // what was wrong or expected, in the message language

    QString message(LanguageIndex messages) const;
};

struct ParameterFileReading {
    bool ok = false;
    ParameterRecord record;
    LanguageIndex language = English;  // the language of the file's labels
    ParameterFileError error;
};

// Reads the bytes of a file named `fileName` (used in the error only).
// `messages` is the language of the error texts.
ParameterFileReading parseParameterFile(const QByteArray& bytes, const QString& fileName, LanguageIndex messages = English);

// Reads a file from disk, refusing files over MaxParameterFileBytes before reading them.
ParameterFileReading readParameterFile(const QString& path, LanguageIndex messages = English);
