#pragma once
// Pictures, decoders and devices shared by the encoder tests.

#include "picture/TextImageParams.h"

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using PictureWriterFn = void (*)(const QImage&, QIODevice&);

struct FormatCase {
    ImageFormat format;
    const char* name;    // for test names
    const char* qtName;  // Qt's reader
    PictureWriterFn write;
};
const std::vector<FormatCase>& allFormats();
inline void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
std::string formatCaseName(const FormatCase& c);

// An RGB32 picture whose pixel (x, y) is colourAt(x, y) (0xRRGGBB).
QImage pixelPicture(int width, int height, const std::function<QRgb(int, int)>& colourAt);

// 7 x 5, every pixel a different colour, the top-left one pure red so a
// flipped or mirrored file shows.
QImage smallPicture();

// A picture of antialiased text as the program renders it.
QImage renderedText(const QString& text, int points, int shadowSize, Color shadowColor = 0x808000);

// The bytes the writer produces for the picture.
QByteArray encode(PictureWriterFn write, const QImage& picture);

// The picture decoded by Qt's own reader of that format, as RGB32 (null on
// failure); WebP, which this toolkit cannot read, by libwebp's decoder.
QImage decodeWithQt(const QByteArray& bytes, const char* qtFormat);
// WebP decoded by libwebp with its alpha, as ARGB32 (null on failure).
QImage decodeWebp(const QByteArray& bytes);
// The format a reader recognises in the bytes by their content alone: "PNG", "WEBP", ...
QByteArray formatOfBytes(const QByteArray& bytes);

// Number of positions where the two pictures' RGB differ (size mismatch: -1).
qint64 differingPixels(const QImage& a, const QImage& b);

// Distinct RGB colours of a picture.
int distinctColours(const QImage& picture);

// A write-only device that takes `capacity` bytes and then refuses, like a
// disk that runs full. It accepts partial writes up to the limit.
class FullDevice : public QIODevice {
public:
    explicit FullDevice(qint64 capacity);
    const QByteArray& written() const { return m_data; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    qint64 m_capacity;
    QByteArray m_data;
};
