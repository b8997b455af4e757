#pragma once
// What the preview label draws: its text, font and colours. The picture is
// fully described by a look and the label's current size.

#include "picture/TextImageParams.h"

#include <QFont>
#include <QString>

struct LabelLook {
    QString text;
    QFont font;
    Color fontColor = 0x000000;
    TextAlignment alignment = TextAlignment::Left;
    int shadowSize = 0;
    ShadowPosition shadowPos = ShadowPosition::RightBottom;
    Color shadowColor = 0x808000;
    Color background = 0xFFFFFF;
    // The picture keeps the background clear: only the text and its shadow
    // are seen. The preview still draws it over the background colour.
    bool transparent = false;
};

// Character height in pixels for a size in points on a screen of this many
// logical pixels per inch (rounded to the nearest pixel).
int fontPixelHeight(int points, qreal dotsPerInch);

// The label's font for the picture parameters.
QFont pictureFont(const TextImageParams& params, qreal dotsPerInch);

// The look of the label for the picture parameters.
LabelLook lookFromParams(const TextImageParams& params, qreal dotsPerInch);

// The prompt look shown before the first change: the prompt text in Times New
// Roman 96 px italic silver with a white shadow of 1 to the right-bottom, on the
// given panel colour.
LabelLook placeholderLook(const QString& prompt, Color panelColor);
