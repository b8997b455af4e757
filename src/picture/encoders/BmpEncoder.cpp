#include "picture/encoders/BmpEncoder.h"

#include "picture/encoders/DeviceWrite.h"
#include "picture/encoders/EncodeError.h"
#include "localisation/PictureWriteTexts.h"
#include "picture/encoders/EncoderInput.h"

#include <QIODevice>
#include <QImage>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;  // BITMAPINFOHEADER
constexpr int HeadersSize = FileHeaderSize + InfoHeaderSize;
// Large enough that writing costs no more than the bytes, small enough to stay in the cache.
constexpr std::uint64_t WriteBlockBytes = 256 * 1024;

void put16(unsigned char* at, std::uint16_t v)
{
    at[0] = static_cast<unsigned char>(v & 0xFF);
    at[1] = static_cast<unsigned char>(v >> 8);
}

void put32(unsigned char* at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
}

// Pixels per metre, as the picture records it; the screen's 96 dpi when it
// records nothing sensible.
std::uint32_t pixelsPerMetre(int dotsPerMetre)
{
    return dotsPerMetre > 0 ? std::uint32_t(dotsPerMetre) : 3780u;
}

// A row as B, G, R, 0xFF a pixel. A pixel 0xffRRGGBB stored little-endian is
// exactly those bytes, so on such a machine this is a plain copy.
void putBmpRow(const QRgb* pixels, int width, unsigned char* out)
{
    for (int x = 0; x < width; ++x, out += 4)
        qToLittleEndian<quint32>(pixels[x] | 0xFF000000u, out);
}

}  // namespace

void writeBmp(const QImage& picture, QIODevice& device)
{
    const QImage image = encoderInput(picture);
    const std::uint64_t width = std::uint64_t(image.width());
    const std::uint64_t height = std::uint64_t(image.height());
    const std::uint64_t rowBytes = width * 4;  // a multiple of 4: no row padding
    const std::uint64_t pixelBytes = rowBytes * height;
    if (HeadersSize + pixelBytes > std::numeric_limits<std::uint32_t>::max())
        throw EncodeError(lt::TooLargeForBmp);

    std::array<unsigned char, HeadersSize> head{};
    unsigned char* file = head.data();
    file[0] = 'B';
    file[1] = 'M';
    put32(file + 2, std::uint32_t(HeadersSize + pixelBytes));
    put32(file + 10, HeadersSize);  // offset of the pixels

    unsigned char* info = head.data() + FileHeaderSize;
    put32(info + 0, InfoHeaderSize);
    put32(info + 4, std::uint32_t(width));
    put32(info + 8, std::uint32_t(height));  // positive height: bottom-up rows
    put16(info + 12, 1);                     // planes
    put16(info + 14, 32);                    // bits a pixel
    put32(info + 16, 0);                     // BI_RGB
    put32(info + 20, std::uint32_t(pixelBytes));
    put32(info + 24, pixelsPerMetre(image.dotsPerMeterX()));
    put32(info + 28, pixelsPerMetre(image.dotsPerMeterY()));
    put32(info + 32, 0);  // colours used: none, there is no palette
    put32(info + 36, 0);  // important colours: all

    writeToDeviceOrThrow(device, reinterpret_cast<const char*>(head.data()), HeadersSize);

    // Rows bottom-up, gathered into blocks so the disk gets few large writes.
    const std::uint64_t rowsPerBlock = std::max<std::uint64_t>(1, WriteBlockBytes / rowBytes);
    std::vector<unsigned char> block(std::size_t(std::min(rowsPerBlock, height) * rowBytes));
    int y = image.height() - 1;
    while (y >= 0) {
        unsigned char* out = block.data();
        for (std::uint64_t r = 0; r < rowsPerBlock && y >= 0; ++r, --y, out += rowBytes)
            putBmpRow(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width(), out);
        writeToDeviceOrThrow(device, reinterpret_cast<const char*>(block.data()), qint64(out - block.data()));
    }
}
