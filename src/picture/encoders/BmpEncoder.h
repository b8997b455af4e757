#pragma once
// The BMP writer: an uncompressed Windows bitmap, 32 bits a pixel (BI_RGB),
// rows bottom-up. The fourth byte of every pixel is 0xFF, so a reader that
// treats it as alpha still shows the picture opaque.

class QImage;
class QIODevice;

// Writes the picture to the device. Raises EncodeError when it cannot.
void writeBmp(const QImage& picture, QIODevice& device);
