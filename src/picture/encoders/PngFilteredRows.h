#pragma once
// The PNG's image data before compression: every row of the picture as RGB,
// or RGBA for a transparent picture, 8 bits a sample, led by the filter byte 1
// and filtered with Sub (each byte minus the same channel of the pixel to its
// left). Seen as one sequence of bytes so that any stretch of it can be made
// on its own, by any thread.

#include <QtGlobal>

class QImage;

constexpr unsigned char PngSubFilter = 1;

// Samples a pixel: 4 (RGBA) for a picture in Format_ARGB32, 3 (RGB) otherwise.
int pngSamplesPerPixel(const QImage& picture);

// Bytes of the filtered data of a picture of that size: (1 + samples x width) a row.
qint64 pngFilteredSize(int width, int height, int samples = 3);

// Writes the filtered bytes [from, to) of the picture (Format_RGB32, or
// Format_ARGB32 written as RGBA) to `out`.
// Reads only the picture; safe to call from several threads at once.
void pngFilteredBytes(const QImage& picture, qint64 from, qint64 to, unsigned char* out);
