#pragma once
// The picture encoders by format code.

#include "picture/TextImageParams.h"

class QImage;
class QIODevice;

// Writes the picture in the given format. Raises EncodeError when it cannot.
void encodePicture(ImageFormat format, const QImage& picture, QIODevice& device);
