#include "commandline/RenderJob.h"

#include "commandline/OutputNames.h"
#include "localisation/CommandLineTexts.h"
#include "picture/GlyphCoverage.h"
#include "picture/ParameterFileReader.h"
#include "picture/PictureExport.h"
#include "picture/RecordPicture.h"
#include "picture/encoders/PictureEncoder.h"
#include "picture/encoders/SafeFileWrite.h"

#include <QDir>
#include <QFontInfo>
#include <QIODevice>

#include <exception>

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }
QString number(int value) { return QString::number(value); }

// Only the picture, through the same safe writing as the export.
QString writePictureOnly(const QImage& picture, const QString& baseName, ImageFormat format)
{
    const QString name = exportFileNames(baseName, format).picture;
    writeFileSafely(name, [&](QIODevice& device) { encodePicture(format, picture, device); });
    return name;
}

}  // namespace

RenderResult renderParameterFile(const RenderRequest& request)
{
    RenderResult result;
    const LanguageIndex m = request.messages;
    const QString input = shown(request.input);
    const ParameterFileReading reading = readParameterFile(request.input, m);
    if (!reading.ok) {
        ParameterFileError error = reading.error;
        error.file = input;
        result.problems << error.message(m);
        return result;
    }

    ParameterRecord record = reading.record;
    if (request.text)
        record.params.Text = *request.text;
    const ImageFormat format =
        request.format.value_or(formatOfParameterFileName(request.input).value_or(InitialImageFormat));
    const QString base = request.output.isEmpty() ? baseNameForParameterFile(request.input, format) : request.output;

    const RecordPicture picture = recordPicture(record, request.dotsPerInch, request.text.has_value());
    if (!picture.sizeAsRecorded && !request.text) {
        // One arg() call: a "%" in a file name must not take a later value.
        result.problems << lt::RenderSizeDiffers.in(m).arg(input, number(picture.size.width()), number(picture.size.height()),
                                                           number(record.pictureSize.width()),
                                                           number(record.pictureSize.height()),
                                                           QFontInfo(picture.look.font).family());
        if (request.strict) {
            result.problems << lt::RenderStrictRefused.in(m).arg(input);
            return result;
        }
    }

    GlyphCoverage coverage = glyphCoverage(picture.look.text, picture.look.font);
    if (!request.writeParameterFile)
        coverage.unwritable.clear();  // no parameter file, no "?" in it
    for (const QString& warning : glyphWarnings(coverage, record.params.FontName, m))
        result.problems << lt::RenderWarning.in(m).arg(input, warning);

    try {
        if (record.params.Text.isEmpty()) {
            result.problems << lt::RenderNoText.in(m).arg(input);
            return result;
        }
        const QImage image = renderLabel(picture.look, picture.block, picture.size);
        if (image.isNull()) {
            result.problems << lt::RenderTooLarge.in(m).arg(input, number(picture.size.width()), number(picture.size.height()));
            return result;
        }
        if (request.writeParameterFile) {
            const ExportFileNames names = exportRenderedPicture(image, record.params, base, format, reading.language);
            result.report = lt::RenderWroteBoth.in(m).arg(input, shown(names.picture), shown(names.parameters));
        } else {
            result.report = lt::RenderWrote.in(m).arg(input, shown(writePictureOnly(image, base, format)));
        }
        result.made = true;
    } catch (const std::exception& error) {
        result.problems << lt::RenderFailed.in(m).arg(input, QString::fromUtf8(error.what()));
    }
    return result;
}
