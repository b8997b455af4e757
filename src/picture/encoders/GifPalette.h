#pragma once
// Colour reduction for GIF: the palette is the (at most) 256 most frequent
// exact colours of the picture, and every pixel takes the palette colour
// nearest to it by squared RGB distance. A picture of at most 256 colours is
// therefore kept exactly.

#include <QImage>
#include <QRgb>
#include <cstdint>
#include <vector>

inline constexpr int MaxGifColors = 256;

struct PalettedPicture {
    int width = 0;
    int height = 0;
    // Most frequent colour first; equal counts in increasing 0xRRGGBB order.
    // Entries are 0xffRRGGBB.
    std::vector<QRgb> palette;
    // One palette index a pixel, rows top-down, width * height entries.
    std::vector<std::uint8_t> indices;
};

// Index of the palette colour nearest to `color` (squared RGB distance; the
// earlier entry on a tie, so the more frequent colour wins). The palette must
// not be empty.
int nearestPaletteIndex(const std::vector<QRgb>& palette, QRgb color);

// Reduces the picture (any format; it is read as opaque RGB) to a palette of
// at most `maxColors` entries. Raises EncodeError for an empty picture.
PalettedPicture reduceToPalette(const QImage& picture, int maxColors = MaxGifColors);
