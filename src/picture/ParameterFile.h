#pragma once
// The parameter file written beside a picture: tab-aligned lines in the
// interface language (leading tabs, label, filler tabs, value), each ended by
// CR LF, in the Windows-1251 code page.

#include "localisation/LangText.h"
#include "picture/ParameterRows.h"

#include <QByteArray>
#include <QSize>
#include <QStringList>

// The file's lines, without line ends, for the parameters and the picture size.
QStringList parameterFileLines(const TextImageParams& params, QSize pictureSize, LanguageIndex language);

// The lines as the file holds them: CR LF after every line, Windows-1251 bytes
// ("?" for a character the code page cannot hold).
QByteArray parameterFileBytes(const QStringList& lines);

// The picture file and the parameter file for a base name and a format: the
// base's extension (from the last "." after the last "\", ":" or "/") is
// replaced, or the new ending is appended when it has none.
struct ExportFileNames {
    QString picture;
    QString parameters;
};
ExportFileNames exportFileNames(const QString& baseName, ImageFormat format);

// The name with its extension replaced by (or, without one, followed by) the ending.
QString replaceExtension(const QString& name, const QString& ending);

// The name of the picture drawn `scale` times larger for screens of high
// density: "@2x" (and so on) before the picture name's extension, as web
// pages and toolkits look for it ("Hello.png" gives "Hello@2x.png").
QString scaledPictureName(const QString& pictureName, int scale);
