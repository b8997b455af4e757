#pragma once
// The PNG writer: colour type RGB (RGBA, not premultiplied, for a picture with
// an alpha channel: a transparent background), 8 bits a sample, not interlaced,
// deflate level 7, only the Sub row filter, IDAT chunks of at most 65535 bytes.
// A large picture is compressed on all cores (PngDeflate).

struct DeflatePlan;
class QImage;
class QIODevice;

// Writes the picture to the device. Raises EncodeError when it cannot.
void writePng(const QImage& picture, QIODevice& device);

// The same with a given compression plan instead of the one for the
// picture's size and this machine.
void writePngWithPlan(const QImage& picture, QIODevice& device, const DeflatePlan& plan);
