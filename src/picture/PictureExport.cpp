#include "picture/PictureExport.h"

#include "picture/encoders/EncodeError.h"
#include "picture/encoders/PictureEncoder.h"
#include "picture/encoders/SafeFileWrite.h"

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
        throw EncodeError(QStringLiteral("There is no text to save."));
    if (namesNoFile(baseName))
        throw EncodeError(QStringLiteral("\"%1\" names a folder, not a file.").arg(baseName));
}

}  // namespace

ExportFileNames exportPicture(const PreviewLabel& label, const TextImageParams& params, const QString& baseName,
                              ImageFormat format, LanguageIndex language)
{
    refuseUnsaveable(params, baseName);
    const QImage picture = label.toImage();
    if (picture.isNull())
        throw EncodeError(QStringLiteral("The picture of %1 x %2 pixels is too large to be saved.")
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
        {names.parameters,
         [&](QIODevice& device) {
             if (device.write(parameters) != parameters.size())
                 throw EncodeError(QStringLiteral("Cannot write \"%1\": %2").arg(names.parameters, device.errorString()));
         }},
    });
    return names;
}
