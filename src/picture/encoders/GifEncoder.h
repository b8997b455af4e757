#pragma once
// The GIF writer: one image, no animation, no transparency, not interlaced,
// in the palette that reduceToPalette chooses.

class QImage;
class QIODevice;

// The largest width or height a GIF file can record.
inline constexpr int MaxGifSide = 65535;

// Writes the picture to the device. Raises EncodeError when it cannot.
void writeGif(const QImage& picture, QIODevice& device);
