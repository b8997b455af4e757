#pragma once
// The export: the picture the preview label draws, written in the chosen
// format, and the parameter file beside it.

#include "localisation/LangText.h"
#include "picture/ParameterFile.h"
#include "picture/PreviewLabel.h"

#include <vector>

// The same design drawn larger for screens of high density, written as
// NAME@Nx.EXT beside NAME.EXT (see scaledPictureName).
struct ScaledPicture {
    int scale = 2;
    QImage image;
};

// The picture as the export writes it in a format: with its background clear
// when the look is transparent and the format can keep it (PNG, GIF, WebP),
// otherwise on the background colour; `scale` times its design size. Null
// when that size is too large to allocate.
QImage pictureForFormat(const LabelLook& look, const TextBlock& block, QSize size, ImageFormat format, int scale = 1);

// True when a transparent picture is written in a format that cannot keep
// transparency (BMP, JPEG), so it is drawn on its background colour instead.
bool transparencyDropped(const TextImageParams& params, ImageFormat format);

// Writes the picture file and the parameter file as a pair, with the pictures
// of every scale in `alsoScales` beside them: all are written completely to
// temporary files before any replaces an older file, so a failure leaves the
// folder as it was. A parameter file that already holds exactly what would be
// written is left untouched: rendering the file a Save wrote does not make
// the input look newer than the picture made from it. Raises EncodeError when
// there is no text, when the base name names no file, when a picture is too
// large to allocate (the message of the picture that is), or when a file
// cannot be written.
ExportFileNames exportPicture(const PreviewLabel& label, const TextImageParams& params, const QString& baseName,
                              ImageFormat format, LanguageIndex language, const std::vector<int>& alsoScales = {});

// The same for a picture already drawn (its size is the picture's size): the
// one way to write a picture with its parameter file.
ExportFileNames exportRenderedPicture(const QImage& picture, const TextImageParams& params, const QString& baseName,
                                      ImageFormat format, LanguageIndex language,
                                      const std::vector<ScaledPicture>& larger = {});

// Only the picture (and the larger ones), encoded straight into the files
// through the same safe writing. `matte` as encodePicture takes it.
ExportFileNames exportPictureOnly(const QImage& picture, const QString& baseName, ImageFormat format,
                                  const std::vector<ScaledPicture>& larger = {}, Color matte = 0xFFFFFF);

// A picture and its parameter file encoded in memory, not yet written: for a
// batch that draws and encodes the next pictures while the disk takes these.
struct EncodedFile {
    QString name;
    QByteArray bytes;
};
struct EncodedExport {
    ExportFileNames names;
    QByteArray picture;
    QByteArray parameters;
    bool withParameterFile = true;
    std::vector<EncodedFile> larger;  // the pictures for screens of high density
};

// Encodes what exportRenderedPicture writes, byte for byte the same files;
// without the parameter file only the pictures. Raises EncodeError as that does.
EncodedExport encodeExport(const QImage& picture, const TextImageParams& params, const QString& baseName,
                           ImageFormat format, LanguageIndex language, bool withParameterFile = true,
                           const std::vector<ScaledPicture>& larger = {});

// Writes an encoded export through the same safe writing, the pair as a pair.
void writeEncodedExport(const EncodedExport& encoded);
