#pragma once
// The GIF writer: one image, no animation, not interlaced, in the palette
// that reduceToPalette chooses. An opaque picture is written as GIF87a
// without transparency; a picture with an alpha channel gets one clear
// palette entry as GifTransparency describes (GIF89a).

#include <QRgb>

class QImage;
class QIODevice;

// The largest width or height a GIF file can record.
inline constexpr int MaxGifSide = 65535;

// Writes the picture to the device. Raises EncodeError when it cannot.
// `matte` is the colour a transparent picture's kept pixels are blended
// against; without it, white.
void writeGif(const QImage& picture, QIODevice& device, QRgb matte);
void writeGif(const QImage& picture, QIODevice& device);
