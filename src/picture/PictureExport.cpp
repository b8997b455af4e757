/*
 * Writes a drawn label to disk as a picture file, any larger copies and, optionally, its parameter
 * file. exportPicture refuses unsaveable input, checks every requested scale, draws the picture at
 * scale 1 and at each extra scale, then hands them to exportRenderedPicture. That function builds
 * the parameter bytes and a file list, with the main picture first, the parameter file second and
 * the larger pictures after, and writes the list in one call. encodeExport and writeEncodedExport
 * split the same work into encoding in memory and writing the same file list.
 */
#include "picture/PictureExport.h"

#include "picture/encoders/EncodeError.h"
#include "localisation/PictureWriteTexts.h"
#include "picture/encoders/PictureEncoder.h"
#include "picture/encoders/SafeFileWrite.h"

#include <QBuffer>
#include <QFileInfo>
#include <QIODevice>

namespace {

// True for an empty name or one ending in a slash, backslash or colon, such as "out/" or "C:",
// which leaves no file name to write.
bool namesNoFile(const QString& baseName)
{
    if (baseName.isEmpty())
        return true;
    const QChar last = baseName.back();
    return last == QChar(u'/') || last == QChar(u'\\') || last == QChar(u':');
}

// An empty text cannot be saved, and a base name must name a file.
void refuseUnsaveable(const TextImageParams& params, const QString& baseName)
{
    if (params.Text.isEmpty())
        throw EncodeError(lt::NoTextToSave);
    if (namesNoFile(baseName))
        throw EncodeError(BothLanguages::of(lt::NameIsAFolder).arg(baseName));
}

// Writes bytes made beforehand; the device reports what went wrong.
FileContentWriter bytesWriter(const QString& name, const QByteArray& bytes)
{
    // The lambda holds references to name and bytes, so both must outlive every call of the
    // writer; a short write throws with the device's own error text.
    return [&name, &bytes](QIODevice& device) {
        if (device.write(bytes) != bytes.size())
            throw EncodeError(BothLanguages::of(lt::CannotWriteName).arg(name, device.errorString()));
    };
}

// Builds an opaque QRgb from the colour's red, green and blue parts, the form encodePicture takes
// as its matte.
QRgb matteOf(Color color) { return qRgb(redOf(color), greenOf(color), blueOf(color)); }

// The picture files, the design's first: each encoded straight into its file.
std::vector<FileToWrite> pictureFiles(const QImage& picture, const QString& name, ImageFormat format,
                                      const std::vector<ScaledPicture>& larger, QRgb matte)
{
    // The writers refer to picture and to each image in larger, so the list must be written before
    // those go away; each larger file is named from the main name and its scale.
    std::vector<FileToWrite> files{{name, [&picture, format, matte](QIODevice& device) { encodePicture(format, picture, device, matte); }}};
    for (const ScaledPicture& scaled : larger) {
        const QImage& image = scaled.image;
        files.push_back({scaledPictureName(name, scaled.scale),
                         [&image, format, matte](QIODevice& device) { encodePicture(format, image, device, matte); }});
    }
    return files;
}

}  // namespace

QImage pictureForFormat(const LabelLook& look, const TextBlock& block, QSize size, ImageFormat format, int scale)
{
    return renderPicture(look, block, size, scale, formatKeepsTransparency(format));
}

bool transparencyDropped(const TextImageParams& params, ImageFormat format)
{
    return params.Transparent && !formatKeepsTransparency(format);
}

ExportFileNames exportPicture(const PreviewLabel& label, const TextImageParams& params, const QString& baseName,
                              ImageFormat format, LanguageIndex language, const std::vector<int>& alsoScales)
{
    refuseUnsaveable(params, baseName);
    // The message reports the size at the failing scale, so a 300 x 100 label refused at scale 2
    // is reported as 600 x 200.
    const auto tooLarge = [&](int scale) {
        const QSize size = scaledPictureSize(label.size(), scale);
        return EncodeError(BothLanguages::of(lt::PictureTooLargeToSave).arg(size.width()).arg(size.height()));
    };
    // Every size is checked before anything is drawn.
    for (int scale : alsoScales)
        if (!pictureSizeAllowed(scaledPictureSize(label.size(), scale)))
            throw tooLarge(scale);
    // Scale 1 is not in the loop above; a null picture, from a refused size or scale or a failed
    // allocation, becomes the same too-large error.
    const auto draw = [&](int scale) {
        QImage picture = pictureForFormat(label.look(), label.block(), label.size(), format, scale);
        if (picture.isNull())
            throw tooLarge(scale);
        return picture;
    };
    const QImage picture = draw(1);
    std::vector<ScaledPicture> larger;
    for (int scale : alsoScales)
        larger.push_back({scale, draw(scale)});
    return exportRenderedPicture(picture, params, baseName, format, language, larger);
}

ExportFileNames exportRenderedPicture(const QImage& picture, const TextImageParams& params, const QString& baseName,
                                      ImageFormat format, LanguageIndex language, const std::vector<ScaledPicture>& larger)
{
    refuseUnsaveable(params, baseName);

    const ExportFileNames names = exportFileNames(baseName, format);
    const QByteArray parameters = parameterFileBytes(parameterFileLines(params, picture.size(), language));
    // The files are prepared whole before any replaces an older one.
    std::vector<FileToWrite> files = pictureFiles(picture, names.picture, format, larger, matteOf(params.BackgroundColor));
    // An unchanged parameter file stays out of the list; otherwise it goes right after the main
    // picture, the same order writeEncodedExport uses.
    if (!fileHoldsExactly(names.parameters, parameters))
        files.insert(files.begin() + 1, FileToWrite{names.parameters, bytesWriter(names.parameters, parameters)});
    writeFilesSafely(files);
    return names;
}

ExportFileNames exportPictureOnly(const QImage& picture, const QString& baseName, ImageFormat format,
                                  const std::vector<ScaledPicture>& larger, Color matte)
{
    const ExportFileNames names = exportFileNames(baseName, format);
    const std::vector<FileToWrite> files = pictureFiles(picture, names.picture, format, larger, matteOf(matte));
    // A lone picture goes through the single-file writer, several through the writer that handles
    // them as a group.
    if (files.size() == 1)
        writeFileSafely(names.picture, files.front().writer);
    else
        writeFilesSafely(files);
    return names;
}

EncodedExport encodeExport(const QImage& picture, const TextImageParams& params, const QString& baseName,
                           ImageFormat format, LanguageIndex language, bool withParameterFile,
                           const std::vector<ScaledPicture>& larger)
{
    EncodedExport encoded;
    encoded.withParameterFile = withParameterFile;
    // Only the parameter file needs a text and a file name here; a picture-only encoding skips
    // refuseUnsaveable.
    if (withParameterFile) {
        refuseUnsaveable(params, baseName);
        encoded.parameters = parameterFileBytes(parameterFileLines(params, picture.size(), language));
    }
    encoded.names = exportFileNames(baseName, format);
    // The matte comes from the record's background colour even when no parameter file is written.
    const QRgb matte = matteOf(params.BackgroundColor);
    // Each picture is encoded into a QByteArray through a write-only QBuffer, with the same
    // encodePicture call the direct export makes.
    const auto encode = [&](const QImage& image) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        encodePicture(format, image, buffer, matte);
        return bytes;
    };
    encoded.picture = encode(picture);
    for (const ScaledPicture& scaled : larger)
        encoded.larger.push_back({scaledPictureName(encoded.names.picture, scaled.scale), encode(scaled.image)});
    return encoded;
}

void writeEncodedExport(const EncodedExport& encoded)
{
    std::vector<FileToWrite> files{{encoded.names.picture, bytesWriter(encoded.names.picture, encoded.picture)}};
    // The same rule as the direct export: the parameter file is written only when asked for and
    // only when its current contents differ.
    if (encoded.withParameterFile && !fileHoldsExactly(encoded.names.parameters, encoded.parameters))
        files.push_back({encoded.names.parameters, bytesWriter(encoded.names.parameters, encoded.parameters)});
    for (const EncodedFile& file : encoded.larger)
        files.push_back({file.name, bytesWriter(file.name, file.bytes)});
    writeFilesSafely(files);
}
