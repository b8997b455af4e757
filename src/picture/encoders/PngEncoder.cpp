/*
 * Writes a picture as a PNG: the picture is converted, its filtered row bytes are compressed by
 * deflateInBlocks, and the compressed pieces go in order to a PngChunkWriter.
 */
#include "picture/encoders/PngEncoder.h"

#include "picture/encoders/EncoderInput.h"
#include "picture/encoders/PngChunks.h"
#include "picture/encoders/PngDeflate.h"
#include "picture/encoders/PngFilteredRows.h"

#include <QImage>
#include <QThread>

void writePng(const QImage& picture, QIODevice& device)
{
    const QImage image = encoderInputWithAlpha(picture);
    const qint64 bytes = pngFilteredSize(image.width(), image.height(), pngSamplesPerPixel(image));
    // The plan is sized from the converted picture, whose format fixes three or four samples a
    // pixel.
    writePngWithPlan(image, device, pngDeflatePlan(bytes, QThread::idealThreadCount()));
}

void writePngWithPlan(const QImage& picture, QIODevice& device, const DeflatePlan& plan)
{
    const QImage image = encoderInputWithAlpha(picture);
    const int samples = pngSamplesPerPixel(image);
    PngChunkWriter chunks(device, image.width(), image.height(), samples == 4);
    // The source may run on several threads and only reads `image`; the sink runs on this thread,
    // in stream order.
    deflateInBlocks(
        pngFilteredSize(image.width(), image.height(), samples),
        [&image](qint64 from, qint64 to, unsigned char* out) { pngFilteredBytes(image, from, to, out); },
        [&chunks](const unsigned char* data, qint64 size) { chunks.addImageData(data, size); }, plan);
    // Runs after deflateInBlocks returns, when every piece has been added.
    chunks.finish();
}
