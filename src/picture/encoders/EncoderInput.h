#pragma once
// What every encoder reads: an opaque picture of 32-bit pixels 0xffRRGGBB.

#include <QImage>

// The picture in Format_RGB32 (shared, not copied, when it already is).
// Raises EncodeError for an empty picture, which no format can hold.
QImage encoderInput(const QImage& picture);
