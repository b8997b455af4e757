/*
 * Turns one render request into a result in three steps. measureRender reads the parameter file,
 * applies the command's overrides and checks, and yields a RenderDrawing only when there is
 * something to draw; drawRender draws it and either encodes it into memory or, when too large to
 * hold, writes it straight to its files; writePreparedRender writes what was encoded. Every
 * warning and refusal goes into the result's problems, and made is set only once files are
 * written. renderDrawingBytes is the memory a batch charges a drawing, and prepareRender and
 * renderParameterFile chain the steps for a lone picture.
 */
#include "commandline/RenderJob.h"

#include "commandline/FontFolder.h"
#include "commandline/MemoryBudget.h"
#include "commandline/OutputNames.h"
#include "localisation/CommandLineTexts.h"
#include "localisation/PictureWriteTexts.h"
#include "picture/GlyphCoverage.h"
#include "picture/ParameterFileReader.h"
#include "picture/PictureExport.h"
#include "picture/RecordPicture.h"
#include "picture/encoders/EncodeError.h"

#include <QDir>
#include <QFontInfo>

#include <exception>

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }
QString number(int value) { return QString::number(value); }

// Four cases map onto three texts: the picture, then the parameter file when one is written, then
// the scaled picture when there is one.
QString wroteReport(LanguageIndex m, const QString& input, const ExportFileNames& names, bool withParameterFile,
                    const QString& scaledPicture)
{
    // One line each, and one arg() call: a "%" in a name must not take a later value.
    if (scaledPicture.isEmpty())
        return withParameterFile ? lt::RenderWroteBoth.in(m).arg(input, shown(names.picture), shown(names.parameters))
                                 : lt::RenderWrote.in(m).arg(input, shown(names.picture));
    return withParameterFile
        ? lt::RenderWroteThree.in(m).arg(input, shown(names.picture), shown(names.parameters), shown(scaledPicture))
        : lt::RenderWroteBoth.in(m).arg(input, shown(names.picture), shown(scaledPicture));
}

QStringList writtenFiles(const ExportFileNames& names, bool withParameterFile, const QString& scaledPicture)
{
    // Listed in the same order the report names them.
    QStringList written = withParameterFile ? QStringList{names.picture, names.parameters} : QStringList{names.picture};
    if (!scaledPicture.isEmpty())
        written << scaledPicture;
    return written;
}

}  // namespace

RenderTarget renderTarget(const RenderRequest& request)
{
    RenderTarget target;
    // An explicit --format wins, then the format ending of the input's name, then
    // InitialImageFormat.
    target.format = request.format.value_or(formatOfParameterFileName(request.input).value_or(InitialImageFormat));
    // An -o value is used as the base name as given, with no ending removed.
    target.base = request.output.isEmpty() ? baseNameForParameterFile(request.input, target.format) : request.output;
    target.names = exportFileNames(target.base, target.format);
    target.scale = request.scale;
    // A scale of 1 or less leaves scaledPicture empty, which the reports and file lists test.
    if (request.scale > 1)
        target.scaledPicture = scaledPictureName(target.names.picture, request.scale);
    return target;
}

QSize largestDrawnSize(const RenderDrawing& drawing)
{
    return scaledPictureSize(drawing.picture.size, drawing.target.scale);
}

qint64 renderDrawingBytes(const RenderDrawing& drawing)
{
    // Four bytes a pixel, the 32 bits of a drawn image.
    const auto pictureBytes = [](QSize size) { return qint64(size.width()) * size.height() * 4; };
    const QSize largest = largestDrawnSize(drawing);
    // The base charge covers the largest image and its encoding: a 100×50 picture held in memory
    // takes 20000 + 5000×8 = 60000 bytes.
    qint64 bytes = renderJobBytes(largest, LargestPictureHeldBytes);
    // A transparent picture in a format that keeps transparency is charged a second image of the
    // largest size.
    if (drawing.picture.look.transparent && formatKeepsTransparency(drawing.target.format))
        bytes += pictureBytes(largest);
    // With a scale, the unscaled picture is drawn as well and charged at its own size.
    if (drawing.target.scale > 1)
        bytes += pictureBytes(drawing.picture.size);
    return bytes;
}

MeasuredRender measureRender(const RenderRequest& request)
{
    MeasuredRender measured;
    PreparedRender& prepared = measured.prepared;
    prepared.input = shown(request.input);
    prepared.messages = request.messages;
    RenderResult& result = prepared.result;
    result.input = request.input;
    const LanguageIndex m = request.messages;
    const QString& input = prepared.input;
    // A refusal made at planning ends the job before the file is read, with made left false.
    if (!request.refusal.isEmpty()) {
        result.problems << request.refusal;
        return measured;
    }
    const ParameterFileReading reading = readParameterFile(request.input, m);
    if (!reading.ok) {
        // Copied so the message can name the file with native separators.
        ParameterFileError error = reading.error;
        error.file = input;
        result.problems << error.message(m);
        return measured;
    }

    ParameterRecord record = reading.record;
    // --text and --transparent replace the file's values before the picture is measured.
    if (request.text)
        record.params.Text = *request.text;
    if (request.transparent)
        record.params.Transparent = *request.transparent;
    const RecordPicture picture = recordPicture(record, request.dotsPerInch, request.text.has_value());
    // With --fonts-only, a font the folder lacks is a warning naming the family used instead; with
    // --strict the job also stops here.
    if (request.onlyFamilies && !familyHeld(record.params.FontName, *request.onlyFamilies)) {
        result.problems << lt::RenderFontNotInFolder.in(m).arg(input, lt::Quoted.in(m).arg(record.params.FontName),
                                                               lt::Quoted.in(m).arg(QFontInfo(picture.look.font).family()));
        if (request.strict) {
            result.problems << lt::RenderStrictFontRefused.in(m).arg(input);
            return measured;
        }
    }
    // A size differing from the recorded one is reported only when the file's own text is drawn;
    // with --text it is not reported.
    if (!picture.sizeAsRecorded && !request.text) {
        // One arg() call: a "%" in a file name must not take a later value.
        result.problems << lt::RenderSizeDiffers.in(m).arg(input, number(picture.size.width()), number(picture.size.height()),
                                                           number(record.pictureSize.width()),
                                                           number(record.pictureSize.height()),
                                                           QFontInfo(picture.look.font).family());
        if (request.strict) {
            result.problems << lt::RenderStrictRefused.in(m).arg(input);
            return measured;
        }
    }

    GlyphCoverage coverage = glyphCoverage(picture.look.text, picture.look.font);
    if (!request.writeParameterFile)
        coverage.unwritable.clear();  // no parameter file, no "?" in it
    for (const QString& warning : glyphWarnings(coverage, record.params.FontName, m))
        result.problems << lt::RenderWarning.in(m).arg(input, warning);
    // Refused after the glyph warnings, so those are still reported.
    if (record.params.Text.isEmpty()) {
        result.problems << lt::RenderNoText.in(m).arg(input);
        return measured;
    }
    // Only here does the job get a drawing; after every earlier return drawRender and
    // writePreparedRender pass the problems through unchanged.
    measured.drawing = RenderDrawing{record.params, reading.language, picture, renderTarget(request), request.writeParameterFile};
    if (transparencyDropped(record.params, measured.drawing->target.format)) {
        const ImageFormatInfo& info = imageFormatInfo(measured.drawing->target.format);
        result.problems << lt::RenderWarning.in(m).arg(
            input, lt::TransparencyNotKept.in(m).arg(QString::fromLatin1(info.name.data(), qsizetype(info.name.size()))));
    }
    return measured;
}

PreparedRender drawRender(MeasuredRender measured)
{
    PreparedRender prepared = std::move(measured.prepared);
    // Nothing to draw: the problems gathered so far are the whole result.
    if (!measured.drawing)
        return prepared;
    const RenderDrawing& drawing = *measured.drawing;
    RenderResult& result = prepared.result;
    const LanguageIndex m = prepared.messages;
    const QString& input = prepared.input;
    const RecordPicture& picture = drawing.picture;
    const RenderTarget& target = drawing.target;
    try {
        // The scaled picture is the larger one: refused first, before anything is drawn.
        const QSize largest = largestDrawnSize(drawing);
        if (!pictureSizeAllowed(largest)) {
            // The drawn size is recorded even for a refused picture.
            result.drawnSize = picture.size;
            result.problems << lt::RenderTooLarge.in(m).arg(input, number(largest.width()), number(largest.height()));
            return prepared;
        }
        const QImage image = pictureForFormat(picture.look, picture.block, picture.size, target.format);
        result.drawnSize = picture.size;
        // A null image is reported as too large, at the unscaled size.
        if (image.isNull()) {
            result.problems << lt::RenderTooLarge.in(m).arg(input, number(picture.size.width()), number(picture.size.height()));
            return prepared;
        }
        std::vector<ScaledPicture> larger;
        if (target.scale > 1) {
            larger.push_back({target.scale, pictureForFormat(picture.look, picture.block, picture.size, target.format, target.scale)});
            if (larger.back().image.isNull()) {
                result.problems << lt::RenderTooLarge.in(m).arg(input, number(largest.width()), number(largest.height()));
                return prepared;
            }
        }
        // The choice below uses the real sizes of the drawn images, not the budget's estimate.
        qsizetype bytes = image.sizeInBytes();
        for (const ScaledPicture& scaled : larger)
            bytes += scaled.image.sizeInBytes();
        // Encoded into memory now and written by writePreparedRender later; in a batch, the
        // drawing place is released between the two.
        if (bytes <= LargestPictureHeldBytes) {
            prepared.files = encodeExport(image, drawing.params, target.base, target.format, drawing.language,
                                          drawing.writeParameterFile, larger);
        } else {
            const ExportFileNames names = drawing.writeParameterFile
                ? exportRenderedPicture(image, drawing.params, target.base, target.format, drawing.language, larger)
                : exportPictureOnly(image, target.base, target.format, larger, drawing.params.BackgroundColor);
            result.report = wroteReport(m, input, names, drawing.writeParameterFile, target.scaledPicture);
            result.written = writtenFiles(names, drawing.writeParameterFile, target.scaledPicture);
            result.made = true;
        }
    } catch (const std::exception& error) {
        // Any exception from drawing, encoding or writing becomes a problem, leaving made false.
        result.problems << lt::RenderFailed.in(m).arg(input, errorMessageIn(error, m));
    }
    return prepared;
}

PreparedRender prepareRender(const RenderRequest& request) { return drawRender(measureRender(request)); }

RenderResult writePreparedRender(PreparedRender prepared)
{
    RenderResult result = std::move(prepared.result);
    // No encoded files: the job failed or its files were already written in drawRender.
    if (!prepared.files)
        return result;
    const LanguageIndex m = prepared.messages;
    const EncodedExport& files = *prepared.files;
    try {
        writeEncodedExport(files);
        // The scaled picture's name is taken from the first larger entry of the encoded files.
        const QString scaled = files.larger.empty() ? QString() : files.larger.front().name;
        result.report = wroteReport(m, prepared.input, files.names, files.withParameterFile, scaled);
        result.written = writtenFiles(files.names, files.withParameterFile, scaled);
        result.made = true;
    } catch (const std::exception& error) {
        result.problems << lt::RenderFailed.in(m).arg(prepared.input, errorMessageIn(error, m));
    }
    return result;
}

// The steps run back to back on the calling thread, as for a lone picture.
RenderResult renderParameterFile(const RenderRequest& request) { return writePreparedRender(prepareRender(request)); }
