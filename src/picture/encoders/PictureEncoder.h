#pragma once
// The picture encoders by format code.

#include "picture/TextImageParams.h"

#include <QRgb>

class QImage;
class QIODevice;

// Writes the picture in the given format. Raises EncodeError when it cannot.
// A picture with an alpha channel keeps it in PNG and WebP; GIF blends its
// kept pixels against `matte` (GifTransparency). BMP and JPEG are given
// opaque pictures (see formatKeepsTransparency).
void encodePicture(ImageFormat format, const QImage& picture, QIODevice& device, QRgb matte = 0xFFFFFFFFu);
