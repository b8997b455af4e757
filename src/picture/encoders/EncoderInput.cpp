/*
 * Converts any picture into the 32-bit layouts that the encoders read. It rejects empty pictures
 * and treats a null conversion result as a lack of memory.
 */
#include "picture/encoders/EncoderInput.h"

#include "picture/encoders/EncodeError.h"
#include "localisation/PictureWriteTexts.h"

QImage encoderInput(const QImage& picture)
{
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        throw EncodeError(lt::PictureEmpty);
    if (picture.format() == QImage::Format_RGB32)
        return picture;
    QImage converted = picture.convertToFormat(QImage::Format_RGB32);
    if (converted.isNull())
        throw EncodeError(lt::NoMemoryToPrepare);
    return converted;
}

QImage encoderInputWithAlpha(const QImage& picture)
{
    // Without an alpha channel, the picture takes the opaque path directly.
    if (picture.isNull() || !picture.hasAlphaChannel())
        return encoderInput(picture);
    QImage converted = picture.format() == QImage::Format_ARGB32 ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    if (converted.isNull())
        throw EncodeError(lt::NoMemoryToPrepare);
    // The scan stops at the first pixel that is not fully opaque. An alpha picture whose pixels
    // are all 255 falls through and is written as RGB32.
    for (int y = 0; y < converted.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(converted.constScanLine(y));
        for (int x = 0; x < converted.width(); ++x)
            if (qAlpha(pixels[x]) != 255)
                return converted;
    }
    return encoderInput(converted);
}
