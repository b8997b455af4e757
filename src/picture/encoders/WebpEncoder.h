#pragma once
// The WebP writer: lossless, so the file holds exactly the drawn pixels (with
// their alpha when the picture has a transparent background), at
// the settings of the common `cwebp -lossless` (quality 75, method 4).

class QImage;
class QIODevice;

// The largest width or height a WebP file can record.
inline constexpr int MaxWebpSide = 16383;

// Writes the picture to the device. Raises EncodeError when it cannot.
void writeWebp(const QImage& picture, QIODevice& device);
