#pragma once
// What every encoder reads: an opaque picture of 32-bit pixels 0xffRRGGBB,
// or, for the formats that keep transparency, a transparent one of pixels
// 0xAARRGGBB (not premultiplied).

#include <QImage>

// The picture in Format_RGB32 (shared, not copied, when it already is).
// Raises EncodeError for an empty picture, which no format can hold.
QImage encoderInput(const QImage& picture);

// The picture in Format_ARGB32 when it has an alpha channel and a pixel that
// is not fully opaque, otherwise (every pixel opaque) as encoderInput gives
// it, so an opaque picture is written the same whatever its pixel format.
// Raises EncodeError as that does.
QImage encoderInputWithAlpha(const QImage& picture);
