#include "picture/encoders/WebpEncoder.h"

#include "picture/encoders/DeviceWrite.h"
#include "picture/encoders/EncodeError.h"
#include "localisation/PictureWriteTexts.h"
#include "picture/encoders/EncoderInput.h"

#include <QImage>

#include <webp/encode.h>

namespace {

// The picture and the encoder's output buffer, released whatever happens.
struct WebpJob {
    WebPPicture picture;
    WebPMemoryWriter output;

    WebpJob()
    {
        WebPPictureInit(&picture);
        WebPMemoryWriterInit(&output);
    }
    ~WebpJob()
    {
        WebPPictureFree(&picture);
        WebPMemoryWriterClear(&output);
    }
    WebpJob(const WebpJob&) = delete;
    WebpJob& operator=(const WebpJob&) = delete;
};

BothLanguages libraryReason(WebPEncodingError code)
{
    if (code == VP8_ENC_ERROR_OUT_OF_MEMORY || code == VP8_ENC_ERROR_BITSTREAM_OUT_OF_MEMORY)
        return BothLanguages::of(lt::NoMemoryToPrepare);
    return BothLanguages::of(lt::WebpNotWritten).arg(BothLanguages::of(lt::LibraryErrorNumber).arg(qint64(code)));
}

}  // namespace

void writeWebp(const QImage& picture, QIODevice& device)
{
    const QImage image = encoderInputWithAlpha(picture);
    if (image.width() > MaxWebpSide || image.height() > MaxWebpSide)
        throw EncodeError(BothLanguages::of(lt::TooLargeForWebp).arg(image.width()).arg(image.height()).arg(MaxWebpSide));

    WebPConfig config;
    if (!WebPConfigInit(&config))
        throw EncodeError(BothLanguages::of(lt::WebpNotWritten).arg(QStringLiteral("libwebp")));
    config.lossless = 1;
    config.quality = 75;
    config.method = 4;
    // A transparent picture keeps the colour of its clear pixels too, so the
    // file decodes to exactly the pixels drawn.
    const bool alpha = image.format() == QImage::Format_ARGB32;
    config.exact = alpha ? 1 : 0;

    WebpJob job;
    job.picture.use_argb = 1;
    job.picture.width = image.width();
    job.picture.height = image.height();
    // The drawn pixels are 0xAARRGGBB words (alpha 0xff when opaque), which
    // is the encoder's own ARGB layout: imported as they are, row by row.
    if (!WebPPictureImportBGRA(&job.picture, image.constBits(), int(image.bytesPerLine())))
        throw EncodeError(lt::NoMemoryToPrepare);
    job.picture.writer = WebPMemoryWrite;
    job.picture.custom_ptr = &job.output;
    if (!WebPEncode(&config, &job.picture))
        throw EncodeError(libraryReason(job.picture.error_code));
    writeToDeviceOrThrow(device, reinterpret_cast<const char*>(job.output.mem), qint64(job.output.size));
}
