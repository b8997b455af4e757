#pragma once
// The JPEG writer: baseline, colour (three components), quality 90, the JPEG
// library's defaults otherwise.

class QImage;
class QIODevice;

// The largest width or height the JPEG library can encode.
inline constexpr int MaxJpegSide = 65500;

// Writes the picture to the device. Raises EncodeError when it cannot.
void writeJpeg(const QImage& picture, QIODevice& device);
