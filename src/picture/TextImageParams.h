#pragma once
// The one set of picture parameters, their ranges and initial values, and the
// picture format code. Everything here is plain data with no toolkit state.

#include "picture/PictureScale.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <string_view>

// Colours are 0x00BBGGRR: red in the lowest byte. Only plain colours occur.
using Color = quint32;

namespace FontStyleBits {
inline constexpr int Bold = 1;
inline constexpr int Italic = 2;
inline constexpr int Underline = 4;
inline constexpr int Strikeout = 8;
}

// Alignment codes are the tags of the alignment buttons: centre is 2, right is 1.
enum class TextAlignment : int { Left = 0, Right = 1, Center = 2 };

// Shadow positions in the order of the position list.
enum class ShadowPosition : int { LeftTop = 0, LeftBottom = 1, RightBottom = 2, RightTop = 3 };

inline constexpr int MinFontSize = 0;
inline constexpr int MaxFontSize = 255;
inline constexpr int MaxShadowSize = 31;


struct TextImageParams {
    QString Text;                 // lines joined by CR LF
    QString FontName;
    int FontSize = 0;             // points, 0..255
    int FontStyle = 0;            // sum of FontStyleBits
    TextAlignment Alignment = TextAlignment::Left;
    int FontCharset = 1;          // one of the numbers of CharsetTable
    Color FontColor = 0x000000;
    int ShadowSize = 0;           // pixels, 0..31; 0 means no shadow
    ShadowPosition ShadowPos = ShadowPosition::RightBottom;
    Color ShadowColor = 0x808000;
    Color BackgroundColor = 0xFFFFFF;
    // Written with a clear background where the format allows it (PNG, GIF,
    // WebP); BMP and JPEG are always drawn on the background colour.
    bool Transparent = false;

    bool operator==(const TextImageParams&) const = default;
};

// The values the Initial command and the first change after start-up apply.
TextImageParams initialParams();

// Colour composition from channels (only the low byte of each counts) and back.
constexpr Color composeColor(int r, int g, int b)
{
    return Color(r & 0xFF) + 256u * Color(g & 0xFF) + 65536u * Color(b & 0xFF);
}
constexpr int redOf(Color c) { return int(c & 0xFF); }
constexpr int greenOf(Color c) { return int((c >> 8) & 0xFF); }
constexpr int blueOf(Color c) { return int((c >> 16) & 0xFF); }

// The shadow offset (dx, dy) from the text for a position and size.
struct ShadowOffset {
    int dx = 0;
    int dy = 0;
};
constexpr ShadowOffset shadowOffset(ShadowPosition pos, int size)
{
    switch (pos) {
    case ShadowPosition::LeftTop: return {-size, -size};
    case ShadowPosition::LeftBottom: return {-size, size};
    case ShadowPosition::RightBottom: return {size, size};
    case ShadowPosition::RightTop: return {size, -size};
    }
    return {};
}

// The character sets of the charset list, in list order.
struct CharsetEntry {
    std::string_view name;  // without the "_CHARSET" suffix
    int number;
};
inline constexpr std::array<CharsetEntry, 19> CharsetTable{{
    {"ANSI", 0},        {"DEFAULT", 1},     {"SYMBOL", 2},      {"MAC", 77},
    {"SHIFTJIS", 128},  {"HANGEUL", 129},   {"JOHAB", 130},     {"GB2312", 134},
    {"CHINESEBIG5", 136}, {"GREEK", 161},   {"TURKISH", 162},   {"VIETNAMESE", 163},
    {"HEBREW", 177},    {"ARABIC", 178},    {"BALTIC", 186},    {"RUSSIAN", 204},
    {"THAI", 222},      {"EASTEUROPE", 238}, {"OEM", 255},
}};
inline constexpr int DefaultCharsetIndex = 1;
inline constexpr int RussianCharset = 204;

// Index of a charset number in CharsetTable, or -1.
int charsetIndexOf(int number);

// The picture format code; equal to the save dialog's type index.
enum class ImageFormat : int { Bmp = 1, Gif = 2, Jpeg = 3, Png = 4, Webp = 5 };
inline constexpr ImageFormat InitialImageFormat = ImageFormat::Gif;

struct ImageFormatInfo {
    ImageFormat format;
    std::string_view name;             // short name: BMP, GIF, JPEG, PNG, WEBP
    std::string_view extension;        // of the picture file, with the dot
    std::string_view parameterSuffix;  // replaces the extension for the parameter file
};
inline constexpr std::array<ImageFormatInfo, 5> ImageFormatTable{{
    {ImageFormat::Bmp, "BMP", ".bmp", "-BMP.glm"},
    {ImageFormat::Gif, "GIF", ".gif", "-GIF.glm"},
    {ImageFormat::Jpeg, "JPEG", ".jpg", "-JPG.glm"},
    {ImageFormat::Png, "PNG", ".png", "-PNG.glm"},
    {ImageFormat::Webp, "WEBP", ".webp", "-WEBP.glm"},
}};
const ImageFormatInfo& imageFormatInfo(ImageFormat format);

// True for the formats that can hold a transparent background.
constexpr bool formatKeepsTransparency(ImageFormat format)
{
    return format == ImageFormat::Png || format == ImageFormat::Gif || format == ImageFormat::Webp;
}
