#pragma once
// The PNG writer: colour type RGB, 8 bits a sample, no alpha, not interlaced,
// deflate level 7, only the Sub row filter, IDAT chunks of at most 65535 bytes.

class QImage;
class QIODevice;

// Writes the picture to the device. Raises EncodeError when it cannot.
void writePng(const QImage& picture, QIODevice& device);
