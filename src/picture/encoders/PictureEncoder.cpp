/*
 * Sends one picture to the writer for its format: BMP and PNG directly, GIF, JPEG and WebP through
 * formatEncoders(), with only GIF receiving the matte.
 */
#include "picture/encoders/PictureEncoder.h"

#include "picture/encoders/BmpEncoder.h"
#include "picture/encoders/EncodeError.h"
#include "localisation/PictureWriteTexts.h"
#include "picture/encoders/FormatsModule.h"
#include "picture/encoders/PngEncoder.h"

void encodePicture(ImageFormat format, const QImage& picture, QIODevice& device, QRgb matte)
{
    switch (format) {
    case ImageFormat::Bmp: writeBmp(picture, device); return;
    case ImageFormat::Gif: formatEncoders().gif(picture, device, matte); return;
    case ImageFormat::Jpeg: formatEncoders().jpeg(picture, device); return;
    case ImageFormat::Png: writePng(picture, device); return;
    case ImageFormat::Webp: formatEncoders().webp(picture, device); return;
    }
    // Reached only for a value outside the listed enumerators, since every case returns.
    throw EncodeError(BothLanguages::of(lt::UnknownPictureFormat).arg(int(format)));
}
