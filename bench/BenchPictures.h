#pragma once
// The pictures the benchmarks measure: lines of text as a user saves them.
// Large: two lines of 20 characters at 255 pt with a 5-pixel right-bottom
// shadow (about 3400 x 820 at 96 dpi). Medium: ten lines of 40 characters at 48 pt.

#include "picture/TextImageParams.h"

#include <QImage>

TextImageParams benchPictureParams(int lines, int charsPerLine, int points, int shadowSize);

enum class BenchPicture { Large = 0, Medium = 1 };
const TextImageParams& benchParams(BenchPicture which);
// The picture of any parameters, drawn by the renderer at 96 dpi.
QImage drawBenchPicture(const TextImageParams& params);
// Drawn once by the renderer at 96 dpi and kept.
const QImage& benchImage(BenchPicture which);
