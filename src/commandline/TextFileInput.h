#pragma once
// The replacement text of --text-file: UTF-8, at most MaxTextFileBytes. The
// line break that ends a text file's last line is the file's, not the
// picture's, so one final line break is dropped.

#include "localisation/LangText.h"

#include <QString>

inline constexpr qint64 MaxTextFileBytes = qint64(1) << 20;

struct TextFileReading {
    bool ok = false;
    QString text;
    QString error;  // "file: what", in the message language
};

TextFileReading textFromBytes(const QByteArray& bytes, const QString& fileName, LanguageIndex messages);
TextFileReading readTextFile(const QString& path, LanguageIndex messages);
