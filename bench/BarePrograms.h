#pragma once
// The yardsticks: what a bare program does with the same libraries and the
// same settings, and nothing more. No safe writing, no parameter file, one thread.

#include "picture/TextImageParams.h"

#include <QImage>
#include <cstddef>

// The single-threaded libpng encoder with the program's PNG settings (RGB,
// 8 bits, level 7, Sub filter only, IDAT chunks of 65535 bytes) writing the
// picture to a file with stdio; with `sync`, fsync before the close.
void bareLibpngFile(const QImage& picture, const char* path, bool sync = false);

// open, one write, (with `sync`, fsync,) close.
void barePlainWrite(const char* path, const char* data, std::size_t size, bool sync = false);

// Draws the text with QPainter in the same font, colours and shadow into an
// image sized by QFontMetrics: lines at the font's line spacing.
QImage bareDrawText(const TextImageParams& params);
