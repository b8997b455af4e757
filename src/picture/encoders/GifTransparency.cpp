/*
 * Turns an ARGB picture into a GIF palette picture with one clear entry. A first pass flattens
 * every pixel into an opaque copy: kept pixels are blended over the matte, and dropped ones become
 * the matte itself. That copy is reduced to at most 255 colours, and the matte is appended as the
 * last entry. A second pass over the source, in the same row order as the indices, points every
 * dropped pixel at that entry.
 */
#include "picture/encoders/GifTransparency.h"

#include "picture/encoders/EncodeError.h"
#include "picture/encoders/PixelAlpha.h"
#include "localisation/PictureWriteTexts.h"

TransparentPalettedPicture reduceWithTransparency(const QImage& picture, QRgb matte)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage matted(source.size(), QImage::Format_RGB32);
    if (source.isNull() || matted.isNull())
        throw EncodeError(lt::NoMemoryToPrepare);
    // Clear pixels take the matte colour while the palette is chosen: it is
    // the colour they show where transparency is ignored.
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(matted.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            out[x] = gifKeepsPixel(qAlpha(in[x])) ? compositeOver(in[x], matte) : (matte | 0xFF000000u);
    }

    TransparentPalettedPicture result;
    // Holding back one entry keeps the appended matte within 256, so its index (the palette size
    // before the push, at most 255) fits in a byte.
    result.paletted = reduceToPalette(matted, MaxGifColors - 1);
    result.transparentIndex = int(result.paletted.palette.size());
    result.paletted.palette.push_back(matte | 0xFF000000u);
    std::uint8_t* index = result.paletted.indices.data();
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x, ++index)
            if (!gifKeepsPixel(qAlpha(in[x])))
                *index = static_cast<std::uint8_t>(result.transparentIndex);
    }
    return result;
}
