#pragma once
// The PNG's image data before compression: every row of the picture as RGB,
// 8 bits a sample, led by the filter byte 1 and filtered with Sub (each byte
// minus the same channel of the pixel to its left). Seen as one sequence of
// bytes so that any stretch of it can be made on its own, by any thread.

#include <QtGlobal>

class QImage;

constexpr unsigned char PngSubFilter = 1;

// Bytes of the filtered data of a picture of that size: (1 + 3 x width) a row.
qint64 pngFilteredSize(int width, int height);

// Writes the filtered bytes [from, to) of the picture (Format_RGB32) to `out`.
// Reads only the picture; safe to call from several threads at once.
void pngFilteredBytes(const QImage& picture, qint64 from, qint64 to, unsigned char* out);
