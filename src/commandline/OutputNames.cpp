/*
 * Maps file names and format words to image formats through the suffixes in ImageFormatTable, and
 * derives a parameter file's export base name from the format ending it carries.
 */
#include "commandline/OutputNames.h"

namespace {

QString latin1(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

}  // namespace

std::optional<ImageFormat> formatOfParameterFileName(const QString& path)
{
    for (const ImageFormatInfo& info : ImageFormatTable)
        if (path.endsWith(latin1(info.parameterSuffix), Qt::CaseInsensitive))
            return info.format;
    return std::nullopt;
}

std::optional<ImageFormat> formatOfPictureName(const QString& path)
{
    // Each table entry holds one extension, so the second JPEG spelling is matched here before the
    // table.
    if (path.endsWith(QStringLiteral(".jpeg"), Qt::CaseInsensitive))
        return ImageFormat::Jpeg;
    for (const ImageFormatInfo& info : ImageFormatTable)
        if (path.endsWith(latin1(info.extension), Qt::CaseInsensitive))
            return info.format;
    return std::nullopt;
}

std::optional<ImageFormat> formatOfWord(const QString& word)
{
    // A word with a dot, such as "x.png", is refused; "png" is looked up as the name ".png".
    if (word.isEmpty() || word.contains(QChar(u'.')))
        return std::nullopt;
    return formatOfPictureName(QChar(u'.') + word);
}

QString baseNameForParameterFile(const QString& path, ImageFormat format)
{
    const std::optional<ImageFormat> tagged = formatOfParameterFileName(path);
    if (!tagged)
        return path;
    // The tagged ending is cut by its own length and the wanted format's extension added:
    // "Hello-GIF.glm" with PNG gives "Hello.png".
    const qsizetype suffix = qsizetype(imageFormatInfo(*tagged).parameterSuffix.size());
    return path.chopped(suffix) + latin1(imageFormatInfo(format).extension);
}
