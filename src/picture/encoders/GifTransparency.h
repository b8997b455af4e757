#pragma once
// A transparent picture in a GIF, which has only one fully clear palette
// entry and no partial transparency: a pixel the text or shadow covers by
// at least a quarter keeps its colour blended against the matte colour (the
// picture's background colour, which the user picks to match the page the
// GIF goes on); every other pixel is clear. A quarter keeps thin strokes and
// the smoothed edges of letters whole while the faint fringe around them
// goes.

#include "picture/encoders/GifPalette.h"

#include <QImage>
#include <QRgb>

inline constexpr int GifKeptAlpha = 64;

// True when a pixel of this alpha is kept (drawn) in the GIF.
constexpr bool gifKeepsPixel(int alpha) { return alpha >= GifKeptAlpha; }

// The picture (Format_ARGB32, not premultiplied) reduced to at most 255
// colours blended against the matte, plus one last palette entry (the matte
// colour, for viewers that ignore transparency) that every clear pixel takes.
struct TransparentPalettedPicture {
    PalettedPicture paletted;
    int transparentIndex = 0;
};
TransparentPalettedPicture reduceWithTransparency(const QImage& picture, QRgb matte);
