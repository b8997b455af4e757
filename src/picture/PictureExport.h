#pragma once
// The export: the picture the preview label draws, written in the chosen
// format, and the parameter file beside it.

#include "localisation/LangText.h"
#include "picture/ParameterFile.h"
#include "picture/PreviewLabel.h"

// Writes the picture file and the parameter file as a pair: both are written
// completely to temporary files before either replaces an older file, so a
// failure leaves the folder as it was. Raises EncodeError when there is no
// text, when the base name names no file, when the picture is too large to
// allocate, or when a file cannot be written.
ExportFileNames exportPicture(const PreviewLabel& label, const TextImageParams& params, const QString& baseName,
                              ImageFormat format, LanguageIndex language);

// The same for a picture already drawn (its size is the picture's size): the
// one way to write a picture with its parameter file.
ExportFileNames exportRenderedPicture(const QImage& picture, const TextImageParams& params, const QString& baseName,
                                      ImageFormat format, LanguageIndex language);

// Only the picture, encoded straight into the file through the same safe writing.
ExportFileNames exportPictureOnly(const QImage& picture, const QString& baseName, ImageFormat format);

// A picture and its parameter file encoded in memory, not yet written: for a
// batch that draws and encodes the next pictures while the disk takes these.
struct EncodedExport {
    ExportFileNames names;
    QByteArray picture;
    QByteArray parameters;
    bool withParameterFile = true;
};

// Encodes what exportRenderedPicture writes, byte for byte the same files;
// without the parameter file only the picture. Raises EncodeError as that does.
EncodedExport encodeExport(const QImage& picture, const TextImageParams& params, const QString& baseName,
                           ImageFormat format, LanguageIndex language, bool withParameterFile = true);

// Writes an encoded export through the same safe writing, the pair as a pair.
void writeEncodedExport(const EncodedExport& encoded);
