#include "picture/PictureExport.h"

#include "picture/encoders/EncodeError.h"
#include "localisation/PictureWriteTexts.h"
#include "picture/encoders/PictureEncoder.h"
#include "picture/encoders/SafeFileWrite.h"

#include <QBuffer>
#include <QFileInfo>
#include <QIODevice>

namespace {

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
    return [&name, &bytes](QIODevice& device) {
        if (device.write(bytes) != bytes.size())
            throw EncodeError(BothLanguages::of(lt::CannotWriteName).arg(name, device.errorString()));
    };
}

}  // namespace

ExportFileNames exportPicture(const PreviewLabel& label, const TextImageParams& params, const QString& baseName,
                              ImageFormat format, LanguageIndex language)
{
    refuseUnsaveable(params, baseName);
    const QImage picture = label.toImage();
    if (picture.isNull())
        throw EncodeError(BothLanguages::of(lt::PictureTooLargeToSave)
                              .arg(label.width())
                              .arg(label.height()));
    return exportRenderedPicture(picture, params, baseName, format, language);
}

ExportFileNames exportRenderedPicture(const QImage& picture, const TextImageParams& params, const QString& baseName,
                                      ImageFormat format, LanguageIndex language)
{
    refuseUnsaveable(params, baseName);

    const ExportFileNames names = exportFileNames(baseName, format);
    const QByteArray parameters = parameterFileBytes(parameterFileLines(params, picture.size(), language));
    // The pair is prepared whole before either file replaces an older one.
    writeFilesSafely({
        {names.picture, [&](QIODevice& device) { encodePicture(format, picture, device); }},
        {names.parameters, bytesWriter(names.parameters, parameters)},
    });
    return names;
}

ExportFileNames exportPictureOnly(const QImage& picture, const QString& baseName, ImageFormat format)
{
    const ExportFileNames names = exportFileNames(baseName, format);
    writeFileSafely(names.picture, [&](QIODevice& device) { encodePicture(format, picture, device); });
    return names;
}

EncodedExport encodeExport(const QImage& picture, const TextImageParams& params, const QString& baseName,
                           ImageFormat format, LanguageIndex language, bool withParameterFile)
{
    EncodedExport encoded;
    encoded.withParameterFile = withParameterFile;
    if (withParameterFile) {
        refuseUnsaveable(params, baseName);
        encoded.parameters = parameterFileBytes(parameterFileLines(params, picture.size(), language));
    }
    encoded.names = exportFileNames(baseName, format);
    QBuffer buffer(&encoded.picture);
    buffer.open(QIODevice::WriteOnly);
    encodePicture(format, picture, buffer);
    return encoded;
}

void writeEncodedExport(const EncodedExport& encoded)
{
    std::vector<FileToWrite> files{{encoded.names.picture, bytesWriter(encoded.names.picture, encoded.picture)}};
    if (encoded.withParameterFile)
        files.push_back({encoded.names.parameters, bytesWriter(encoded.names.parameters, encoded.parameters)});
    writeFilesSafely(files);
}
