#include "picture/ParameterFile.h"

#include "localisation/CodePage1251.h"
#include "localisation/StandardColorTable.h"
#include "localisation/VornLanguageEx.h"
#include "localisation/VornUnitEx.h"
#include "picture/TextBlock.h"

namespace {

// One row: leading tabs, label, filler tabs (English, Russian), value.
QString row(int leading, const QString& label, int fillerEnglish, int fillerRussian, LanguageIndex language,
            const QString& value = QString())
{
    const QChar tab(u'\t');
    return QString(leading, tab) + label + QString(language == Russian ? fillerRussian : fillerEnglish, tab) + value;
}

// A colour's name as its list shows it, without the custom entry's ellipsis.
QString fileColorName(Color color, LanguageIndex language)
{
    QString name = colorName(color, language);
    const qsizetype ellipsis = name.indexOf(QChar(u'…'));
    if (ellipsis >= 0)
        name.remove(ellipsis, 1);
    return name;
}

void colorRows(QStringList& lines, int leading, const QString& label, int fillerEnglish, int fillerRussian, Color color,
               LanguageIndex language)
{
    lines << row(leading, label, fillerEnglish, fillerRussian, language, fileColorName(color, language));
    lines << row(2, lt::ParamRgbFormat.in(language), 1, 1, language, ColorRgbText(color, language));
    lines << row(2, lt::ParamDecimal.in(language), 1, 1, language, IntegerText(qint32(color)));
}

// The memo's lines without a last empty one, each cut to the longest line kept.
QStringList textLines(const QString& text)
{
    QStringList lines = splitLines(text);
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.size() > MaxParameterTextLine)
            line.truncate(MaxParameterTextLine);
    return lines;
}

QString heading(const LangText& caption, LanguageIndex language)
{
    // The group box caption without its surrounding blanks, and one trailing space.
    return caption.in(language).trimmed() + QChar(u' ');
}

}  // namespace

QStringList parameterFileLines(const TextImageParams& params, QSize pictureSize, LanguageIndex language)
{
    const auto yesNo = [&](int bit) { return BooleanText((params.FontStyle & bit) ? 1 : 0, language); };
    QStringList lines;
    lines << heading(lt::grbTextCaption, language);
    const QStringList text = textLines(params.Text);
    for (qsizetype i = 0; i < text.size(); ++i)
        lines << (i == 0 ? row(1, lt::ParamTitle.in(language), 2, 2, language, text[i]) : row(3, QString(), 0, 0, language, text[i]));
    lines << row(1, lt::lblAlignmentCaption.in(language), 2, 1, language, AlignmentText(int(params.Alignment), language));
    lines << row(1, lt::WidthCaption.in(language), 2, 2, language, IntegerText(pictureSize.width()));
    lines << row(1, lt::HeightCaption.in(language), 2, 2, language, IntegerText(pictureSize.height()));
    lines << row(1, lt::ParamFont.in(language) + QChar(u'\t') + lt::ParamName.in(language), 1, 1, language, params.FontName);
    lines << row(2, lt::lblSizeCaption.in(language), 1, 1, language, IntegerText(params.FontSize));
    lines << row(2, lt::ParamCharset.in(language), 1, 1, language, CharsetName(params.FontCharset));
    lines << row(2, lt::btnBoldHint.in(language), 1, 1, language, yesNo(FontStyleBits::Bold));
    lines << row(2, lt::btnItalicHint.in(language), 1, 1, language, yesNo(FontStyleBits::Italic));
    lines << row(2, lt::btnUnderlineHint.in(language), 1, 1, language, yesNo(FontStyleBits::Underline));
    lines << row(2, lt::btnStrikeoutHint.in(language), 1, 1, language, yesNo(FontStyleBits::Strikeout));
    colorRows(lines, 1, lt::ParamColor.in(language), 2, 2, params.FontColor, language);
    lines << heading(lt::grbShadowCaption, language);
    lines << row(1, lt::lblSizeCaption.in(language), 2, 2, language, IntegerText(params.ShadowSize));
    if (params.ShadowSize > 0) {
        lines << row(1, lt::ParamPosition.in(language), 2, 2, language, ShadowPositionText(int(params.ShadowPos), language));
        colorRows(lines, 1, lt::ParamColor.in(language), 2, 2, params.ShadowColor, language);
    }
    colorRows(lines, 0, lt::ParamBackgroundColor.in(language), 1, 2, params.BackgroundColor, language);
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

QString replaceExtension(const QString& name, const QString& ending)
{
    qsizetype separator = -1;
    for (QChar c : {QChar(u'\\'), QChar(u':'), QChar(u'/')})
        separator = std::max(separator, name.lastIndexOf(c));
    const qsizetype dot = name.lastIndexOf(QChar(u'.'));
    if (dot > separator)
        return name.left(dot) + ending;
    return name + ending;
}

ExportFileNames exportFileNames(const QString& baseName, ImageFormat format)
{
    const ImageFormatInfo& info = imageFormatInfo(format);
    return {replaceExtension(baseName, QString::fromLatin1(info.extension.data(), qsizetype(info.extension.size()))),
            replaceExtension(baseName, QString::fromLatin1(info.parameterSuffix.data(), qsizetype(info.parameterSuffix.size())))};
}
