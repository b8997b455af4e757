/*
 * Builds the material the encoder tests share: a table of the five formats and their writers,
 * generated and text-rendered pictures, an in-memory path from writer to bytes, readers that
 * decode the bytes back, pixel comparisons, and a device that fills up. Decoding goes through Qt's
 * reader except for WebP, which goes through libwebp. Comparisons mask off alpha, so an opaque
 * source and a decoded file can be compared directly.
 */
#include "EncoderFixtures.h"

#include "picture/LabelLook.h"
#include "picture/PreviewLabel.h"
#include "picture/encoders/BmpEncoder.h"
#include "picture/encoders/GifEncoder.h"
#include "picture/encoders/JpegEncoder.h"
#include "picture/encoders/PngEncoder.h"
#include "picture/encoders/WebpEncoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QSet>
#include <algorithm>
#include <cstring>

#include <webp/decode.h>

const std::vector<FormatCase>& allFormats()
{
    // Built once on first call and returned by reference; this order is the order in which the
    // parameterised suites instantiate their cases.
    static const std::vector<FormatCase> formats{
        {ImageFormat::Bmp, "Bmp", "BMP", writeBmp},
        {ImageFormat::Gif, "Gif", "GIF", writeGif},
        {ImageFormat::Jpeg, "Jpeg", "JPEG", writeJpeg},
        {ImageFormat::Png, "Png", "PNG", writePng},
        {ImageFormat::Webp, "Webp", "WEBP", writeWebp},
    };
    return formats;
}

std::string formatCaseName(const FormatCase& c) { return c.name; }

QImage pixelPicture(int width, int height, const std::function<QRgb(int, int)>& colourAt)
{
    // Alpha is forced to 0xFF on each pixel, so colourAt only has to supply the low 24 bits.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 0xFF000000u | colourAt(x, y));
    return image;
}

QImage smallPicture()
{
    return pixelPicture(7, 5, [](int x, int y) -> QRgb {
        // Every other pixel takes its value from the formula; for example (1, 0) gives red 37,
        // green 3, blue 30. The mask drops qRgb's alpha, which pixelPicture adds back.
        if (x == 0 && y == 0)
            return 0xFF0000;
        return qRgb(30 * x + 7, 50 * y + 3, (x * 5 + y) * 6) & 0xFFFFFF;
    });
}

QImage renderedText(const QString& text, int points, int shadowSize, Color shadowColor)
{
    TextImageParams params = initialParams();
    params.Text = text;
    params.FontSize = points;
    params.ShadowSize = shadowSize;
    params.ShadowColor = shadowColor;
    PreviewLabel label;
    label.setLook(lookFromParams(params, 96));
    return label.toImage();
}

QByteArray encode(PictureWriterFn write, const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer is opened before the writer sees it; a writer's exception is not caught here, so
    // it reaches the calling test.
    buffer.open(QIODevice::WriteOnly);
    write(picture, buffer);
    return bytes;
}

// Only the "RIFF" tag at offset 0 and "WEBP" at offset 8 are checked; the four size bytes between
// them are skipped.
bool isWebpFile(const QByteArray& bytes) { return bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP"; }

QByteArray formatOfBytes(const QByteArray& bytes)
{
    if (isWebpFile(bytes))
        return "WEBP";
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Unrecognised bytes give an empty result; upper-casing makes the name comparable with the
    // qtName column of allFormats.
    return QImageReader(&buffer).format().toUpper();  // no format given: recognised by content
}

QImage decodeWithQt(const QByteArray& bytes, const char* qtFormat)
{
    if (qstrcmp(qtFormat, "WEBP") == 0)
        return isWebpFile(bytes) ? decodeWebp(bytes) : QImage();
    QImage decoded = QImage::fromData(bytes, qtFormat);
    if (decoded.isNull())
        return decoded;
    // Converted to RGB32 so that its pixels can be compared with the RGB32 sources the tests
    // build.
    return decoded.convertToFormat(QImage::Format_RGB32);
}

qint64 differingPixels(const QImage& a, const QImage& b)
{
    // A size mismatch returns -1, so a test can tell it apart from zero differences.
    if (a.size() != b.size())
        return -1;
    qint64 count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                ++count;
    return count;
}

int distinctColours(const QImage& picture)
{
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y) & 0xFFFFFF);
    return int(colours.size());
}

FullDevice::FullDevice(qint64 capacity) : m_capacity(capacity) { open(QIODevice::WriteOnly); }

qint64 FullDevice::writeData(const char* data, qint64 size)
{
    // m_data never grows past m_capacity, because taken never exceeds room. With capacity 50, a
    // write of 80 bytes returns 50, and the next write fails with -1.
    const qint64 room = m_capacity - m_data.size();
    if (room <= 0) {
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
    const qint64 taken = std::min(room, size);
    m_data.append(data, taken);
    return taken;
}

QImage decodeWebp(const QByteArray& bytes)
{
    int width = 0;
    int height = 0;
    // libwebp returns one packed buffer of width * 4 bytes per row. On a little-endian machine,
    // BGRA byte order is the memory layout of Format_ARGB32, so rows are copied unchanged into
    // each scanLine.
    uint8_t* pixels = WebPDecodeBGRA(reinterpret_cast<const uint8_t*>(bytes.constData()), std::size_t(bytes.size()), &width, &height);
    if (!pixels)
        return QImage();
    QImage decoded(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        std::memcpy(decoded.scanLine(y), pixels + std::size_t(y) * std::size_t(width) * 4, std::size_t(width) * 4);
    // The QImage holds its own copy, so the libwebp buffer can be released here.
    WebPFree(pixels);
    return decoded;
}
