/*
 * Supplies the initial parameter set and linear lookups in the charset and picture-format tables.
 */
#include "picture/TextImageParams.h"

TextImageParams initialParams()
{
    TextImageParams p;
    p.Text.clear();
    p.FontName = QStringLiteral("Tahoma");
    p.FontSize = 22;
    p.FontStyle = 0;
    p.Alignment = TextAlignment::Left;
    // Charset number 1 is the DEFAULT entry, at DefaultCharsetIndex.
    p.FontCharset = 1;
    p.FontColor = 0x000000;
    p.ShadowSize = 0;
    p.ShadowPos = ShadowPosition::RightBottom;
    p.ShadowColor = 0x808000;
    p.BackgroundColor = 0xFFFFFF;
    return p;
}

int charsetIndexOf(int number)
{
    for (std::size_t i = 0; i < CharsetTable.size(); ++i)
        if (CharsetTable[i].number == number)
            return int(i);
    return -1;
}

const ImageFormatInfo& imageFormatInfo(ImageFormat format)
{
    for (const auto& info : ImageFormatTable)
        if (info.format == format)
            return info;
    // An unknown format code falls back to the GIF entry, matching InitialImageFormat.
    return ImageFormatTable[1];
}
