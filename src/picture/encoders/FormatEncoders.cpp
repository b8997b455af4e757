/*
 * Exports the module's single entry point, which returns a static table of the GIF, JPEG and WebP
 * writers.
 */
#include "picture/encoders/FormatEncoders.h"

#include "picture/encoders/GifEncoder.h"
#include "picture/encoders/JpegEncoder.h"
#include "picture/encoders/WebpEncoder.h"

extern "C" __attribute__((visibility("default"))) const FormatEncoders* glimmersetFormatEncoders()
{
    // Compares only the length of this name with FormatEncodersEntryName.
    static_assert(sizeof(FormatEncodersEntryName) == sizeof("glimmersetFormatEncoders"));
    static constexpr FormatEncoders encoders{
        [](const QImage& picture, QIODevice& device, QRgb matte) { writeGif(picture, device, matte); },
        writeJpeg,
        writeWebp,
    };
    return &encoders;
}
