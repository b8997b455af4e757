/*
 * Turns the picture parameters into the preview label's look, converting the font size from points
 * to pixels for the screen's density. It also builds the fixed prompt look shown before the first
 * change.
 */
#include "picture/LabelLook.h"

#include <cmath>

int fontPixelHeight(int points, qreal dotsPerInch)
{
    // One point is 1/72 inch: 12 points at 96 per inch give 12 × 96 / 72 = 16 pixels, and at 120
    // per inch give 20.
    return int(std::lround(points * dotsPerInch / 72.0));
}

QFont pictureFont(const TextImageParams& params, qreal dotsPerInch)
{
    QFont font(params.FontName);
    const int pixels = fontPixelHeight(params.FontSize, dotsPerInch);
    // A size of 0 is passed on: the font system then keeps its own default size.
    if (pixels > 0)
        font.setPixelSize(pixels);
    // Each style bit sets its own attribute, so any combination of the four is kept.
    font.setBold(params.FontStyle & FontStyleBits::Bold);
    font.setItalic(params.FontStyle & FontStyleBits::Italic);
    font.setUnderline(params.FontStyle & FontStyleBits::Underline);
    font.setStrikeOut(params.FontStyle & FontStyleBits::Strikeout);
    return font;
}

LabelLook lookFromParams(const TextImageParams& params, qreal dotsPerInch)
{
    LabelLook look;
    look.text = params.Text;
    look.font = pictureFont(params, dotsPerInch);
    // Colours, alignment, shadow and transparency are copied unchanged; only the font is derived.
    look.fontColor = params.FontColor;
    look.alignment = params.Alignment;
    look.shadowSize = params.ShadowSize;
    look.shadowPos = params.ShadowPos;
    look.shadowColor = params.ShadowColor;
    look.background = params.BackgroundColor;
    look.transparent = params.Transparent;
    return look;
}

LabelLook placeholderLook(const QString& prompt, Color panelColor)
{
    LabelLook look;
    look.text = prompt;
    look.font = QFont(QStringLiteral("Times New Roman"));
    look.font.setPixelSize(96);
    look.font.setItalic(true);
    look.fontColor = 0xC0C0C0;
    look.alignment = TextAlignment::Left;
    look.shadowSize = 1;
    look.shadowPos = ShadowPosition::RightBottom;
    look.shadowColor = 0xFFFFFF;
    look.background = panelColor;
    return look;
}
