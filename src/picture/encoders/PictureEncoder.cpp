#include "picture/encoders/PictureEncoder.h"

#include "picture/encoders/BmpEncoder.h"
#include "picture/encoders/EncodeError.h"
#include "localisation/PictureWriteTexts.h"
#include "picture/encoders/GifEncoder.h"
#include "picture/encoders/JpegEncoder.h"
#include "picture/encoders/PngEncoder.h"
#include "picture/encoders/WebpEncoder.h"

void encodePicture(ImageFormat format, const QImage& picture, QIODevice& device, QRgb matte)
{
    switch (format) {
    case ImageFormat::Bmp: writeBmp(picture, device); return;
    case ImageFormat::Gif: writeGif(picture, device, matte); return;
    case ImageFormat::Jpeg: writeJpeg(picture, device); return;
    case ImageFormat::Png: writePng(picture, device); return;
    case ImageFormat::Webp: writeWebp(picture, device); return;
    }
    throw EncodeError(BothLanguages::of(lt::UnknownPictureFormat).arg(int(format)));
}
