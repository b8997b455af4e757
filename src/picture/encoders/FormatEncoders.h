#pragma once
// The GIF, JPEG and WebP encoders and the libraries they write with live
// apart from the core, in a module of their own that the core loads at the
// first picture in one of those formats (FormatsModule.h): a PNG or a BMP
// never maps libgif, libjpeg or libwebp. Programs linked whole (the tests,
// the benchmarks) have the encoders built in.

#include <QRgb>

class QImage;
class QIODevice;

struct FormatEncoders {
    void (*gif)(const QImage& picture, QIODevice& device, QRgb matte);
    void (*jpeg)(const QImage& picture, QIODevice& device);
    void (*webp)(const QImage& picture, QIODevice& device);
};

// The encoders' one entry point, looked up by this name in the module.
inline constexpr char FormatEncodersEntryName[] = "glimmersetFormatEncoders";
using FormatEncodersEntry = const FormatEncoders* (*)();
