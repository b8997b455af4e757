/*
 * Writes the parameter file by walking the row table in order. Each present row gives its tab
 * prefix and its value text, and text rows take the memo's lines. The lines are then encoded as
 * Windows-1251, each followed by CR LF. The name helpers find an extension after the last path
 * separator, then replace it or put a scale tag before it.
 */
#include "picture/ParameterFile.h"

#include "localisation/CodePage1251.h"
#include "picture/TextBlock.h"

namespace {

// The memo's lines without a last empty one, each cut to the longest line kept.
QStringList textLines(const QString& text)
{
    // A text ending in a line break splits into a last empty line, which is dropped; a lone empty
    // line stays, so the first text row still has a line.
    QStringList lines = splitLines(text);
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.size() > MaxParameterTextLine)
            line.truncate(MaxParameterTextLine);
    return lines;
}

}  // namespace

QStringList parameterFileLines(const TextImageParams& params, QSize pictureSize, LanguageIndex language)
{
    const ParameterRecord record{params, pictureSize};
    const QStringList text = textLines(params.Text);
    QStringList lines;
    for (const ParameterRow& row : ParameterRows) {
        const QString prefix = rowPrefix(row, language);
        switch (row.presence) {
        case RowPresence::FirstTextLine:
            lines << prefix + text.first();
            continue;
        case RowPresence::FurtherTextLines:
            for (qsizetype i = 1; i < text.size(); ++i)
                lines << prefix + text[i];
            continue;
        case RowPresence::WithShadow:
            // A shadow size of zero or less leaves out every shadow-only row.
            if (params.ShadowSize <= 0)
                continue;
            break;
        case RowPresence::WhenTransparent:
            if (!params.Transparent)
                continue;
            break;
        case RowPresence::Always:
            break;
        }
        lines << prefix + rowValueText(row, record, language);
    }
    return lines;
}

QByteArray parameterFileBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += toWindows1251(line);
        bytes += "\r\n";
    }
    return bytes;
}

namespace {

// Where the name's extension starts, or its length when it has none.
qsizetype extensionStart(const QString& name)
{
    qsizetype separator = -1;
    for (QChar c : {QChar(u'\\'), QChar(u':'), QChar(u'/')})
        separator = std::max(separator, name.lastIndexOf(c));
    const qsizetype dot = name.lastIndexOf(QChar(u'.'));
    // A dot before the last separator belongs to a folder: "a.b\c" has none and gives its length
    // 5, while "a\c.png" gives 3.
    return dot > separator ? dot : name.size();
}

}  // namespace

QString replaceExtension(const QString& name, const QString& ending)
{
    return name.left(extensionStart(name)) + ending;
}

QString scaledPictureName(const QString& pictureName, int scale)
{
    const qsizetype start = extensionStart(pictureName);
    // For "Hello.png" and scale 2 the start is 5, giving "Hello" + "@2x" + ".png".
    return pictureName.left(start) + QStringLiteral("@%1x").arg(scale) + pictureName.mid(start);
}

ExportFileNames exportFileNames(const QString& baseName, ImageFormat format)
{
    const ImageFormatInfo& info = imageFormatInfo(format);
    return {replaceExtension(baseName, QString::fromLatin1(info.extension.data(), qsizetype(info.extension.size()))),
            replaceExtension(baseName, QString::fromLatin1(info.parameterSuffix.data(), qsizetype(info.parameterSuffix.size())))};
}
