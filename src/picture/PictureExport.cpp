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

}  // namespace

ExportFileNames exportPicture(const PreviewLabel& label, const TextImageParams& params, const QString& baseName,
                              ImageFormat format, LanguageIndex language)
{
    if (params.Text.isEmpty())
        throw EncodeError(QStringLiteral("There is no text to save."));
    if (namesNoFile(baseName))
        throw EncodeError(QStringLiteral("\"%1\" names a folder, not a file.").arg(baseName));

    const QSize size = label.size();
    const QImage picture = label.toImage();
    if (picture.isNull())
        throw EncodeError(QStringLiteral("The picture of %1 x %2 pixels is too large to be saved.")
                              .arg(size.width())
                              .arg(size.height()));

    const ExportFileNames names = exportFileNames(baseName, format);
    writeFileSafely(names.picture, [&](QIODevice& device) { encodePicture(format, picture, device); });

    const QByteArray parameters = parameterFileBytes(parameterFileLines(params, size, language));
    writeFileSafely(names.parameters, [&](QIODevice& device) {
        if (device.write(parameters) != parameters.size())
            throw EncodeError(QStringLiteral("Cannot write \"%1\": %2").arg(names.parameters, device.errorString()));
    });
    return names;
}
