// The bytes of each file format, read field by field: what a reader cannot
// show (chunk sizes, filters, compression level, quantisation, header flags).

#include "EncoderFixtures.h"

#include "picture/encoders/BmpEncoder.h"
#include "picture/encoders/GifEncoder.h"
#include "picture/encoders/JpegEncoder.h"
#include "picture/encoders/PngEncoder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <zlib.h>

namespace {

// Each byte is cast to quint8 before shifting; with a signed char, a byte such as 0xFF would
// otherwise sign-extend and fill the high bits.
quint32 le32(const QByteArray& b, int at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16 |
           quint32(quint8(b[at + 3])) << 24;
}
quint16 le16(const QByteArray& b, int at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); }
quint32 be32(const QByteArray& b, int at)
{
    return quint32(quint8(b[at])) << 24 | quint32(quint8(b[at + 1])) << 16 | quint32(quint8(b[at + 2])) << 8 |
           quint32(quint8(b[at + 3]));
}
quint16 be16(const QByteArray& b, int at) { return quint16(quint8(b[at]) << 8 | quint8(b[at + 1])); }

// Pseudo-random pixels: next to incompressible, so the PNG needs several IDAT chunks.
QImage noisePicture(int width, int height)
{
    // The fixed seed gives the same picture on every run. The state is captured by reference and
    // advances once per pixel in pixelPicture's row-major order.
    quint32 state = 12345;
    return pixelPicture(width, height, [&](int, int) {
        state = state * 1664525u + 1013904223u;
        return QRgb(state >> 8);
    });
}

// ---- BMP

TEST(BmpFile, IsUncompressed32BitBottomUpWithOpaqueFourthBytes)
{
    const QImage source = smallPicture();
    const QByteArray b = encode(writeBmp, source);
    const int w = source.width(), h = source.height();
    // 54 is the 14-byte file header plus the 40-byte info header. At four bytes per pixel, rows
    // need no padding, so the 7 x 5 picture gives 54 + 140 = 194 bytes.
    ASSERT_EQ(b.size(), 54 + 4 * w * h);
    EXPECT_EQ(b.left(2), QByteArray("BM"));
    EXPECT_EQ(le32(b, 2), quint32(b.size()));
    EXPECT_EQ(le32(b, 10), 54u);  // pixels right after the headers
    EXPECT_EQ(le32(b, 14), 40u);  // BITMAPINFOHEADER
    EXPECT_EQ(qint32(le32(b, 18)), w);
    EXPECT_EQ(qint32(le32(b, 22)), h);  // positive: bottom-up
    EXPECT_EQ(le16(b, 26), 1);
    EXPECT_EQ(le16(b, 28), 32);
    EXPECT_EQ(le32(b, 30), 0u);  // BI_RGB
    EXPECT_EQ(le32(b, 34), quint32(4 * w * h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Picture row y is file row h - 1 - y. In the 7 x 5 picture, the red top-left pixel
            // therefore sits at 54 + 4 * (4 * 7) = 166.
            const int at = 54 + 4 * ((h - 1 - y) * w + x);
            const QRgb p = source.pixel(x, y);
            // Each pixel is stored as blue, green, red, then an opaque fourth byte.
            EXPECT_EQ(quint8(b[at]), qBlue(p));
            EXPECT_EQ(quint8(b[at + 1]), qGreen(p));
            EXPECT_EQ(quint8(b[at + 2]), qRed(p));
            EXPECT_EQ(quint8(b[at + 3]), 0xFF);
        }
    }
}

// ---- GIF

struct GifLayout {
    // Only read from the global table's size bits.
    int colourTableSize = 0;
    // Defaults are the opposite of what the GIF test expects, so a file with no image descriptor
    // still fails these checks.
    bool imageInterlaced = true;
    bool localColourTable = true;
    int extensions = 0;
    int images = 0;
    bool endsWithTrailer = false;
};

// Walks the block stream after the header and global table, counting extensions and images. Its
// EXPECTs fail whichever test calls it.
GifLayout readGifLayout(const QByteArray& b, int width, int height)
{
    GifLayout layout;
    EXPECT_TRUE(b.startsWith("GIF87a") || b.startsWith("GIF89a"));
    EXPECT_EQ(le16(b, 6), width);
    EXPECT_EQ(le16(b, 8), height);
    const quint8 packed = quint8(b[10]);
    EXPECT_TRUE(packed & 0x80) << "no global colour table";
    // The low three bits n give 2^(n+1) entries; n = 2 means 8. The table starts at byte 13, after
    // the 6-byte signature and the 7-byte screen descriptor, with 3 bytes per entry.
    layout.colourTableSize = 1 << ((packed & 7) + 1);
    int at = 13 + 3 * layout.colourTableSize;
    while (at < b.size()) {
        const quint8 kind = quint8(b[at]);
        // The trailer only counts when it is the very last byte of the file.
        if (kind == 0x3B) {
            layout.endsWithTrailer = at == b.size() - 1;
            break;
        }
        if (kind == 0x21) {  // extension: label, then sub-blocks
            ++layout.extensions;
            // Skips the introducer and label; the loop below then skips the extension's
            // sub-blocks.
            at += 2;
        } else if (kind == 0x2C) {
            ++layout.images;
            // The image must sit at (0, 0) and cover the whole logical screen.
            EXPECT_EQ(le16(b, at + 1), 0);
            EXPECT_EQ(le16(b, at + 3), 0);
            EXPECT_EQ(le16(b, at + 5), width);
            EXPECT_EQ(le16(b, at + 7), height);
            const quint8 flags = quint8(b[at + 9]);
            layout.localColourTable = flags & 0x80;
            layout.imageInterlaced = flags & 0x40;
            at += 11;  // descriptor and the LZW code size
        } else {
            ADD_FAILURE() << "unexpected block " << int(kind) << " at " << at;
            break;
        }
        // Each sub-block is a length byte followed by that many bytes; a zero length ends the run,
        // and the ++at below steps past it.
        while (at < b.size() && b[at] != 0)  // sub-blocks up to the empty one
            at += 1 + quint8(b[at]);
        ++at;
    }
    return layout;
}

TEST(GifFile, IsOneImageWithoutExtensionsInTheSmallestColourTable)
{
    struct Case {
        int colours;
        int tableSize;
    };
    // The expected table is the smallest power of two that holds the colours, never fewer than 2:
    // 3 needs 4, 17 needs 32. 300 colours must still fit in 256.
    for (const Case c : {Case{1, 2}, Case{2, 2}, Case{3, 4}, Case{5, 8}, Case{17, 32}, Case{256, 256}, Case{300, 256}}) {
        // Pixel k of the picture, taken modulo c.colours, times 0x010203 gives the colour; the
        // assertion confirms exactly c.colours distinct values before the file is read.
        const QImage source = pixelPicture(20, 15, [&](int x, int y) { return QRgb(((y * 20 + x) % c.colours) * 0x010203); });
        ASSERT_EQ(distinctColours(source), c.colours);
        const GifLayout layout = readGifLayout(encode(writeGif, source), 20, 15);
        EXPECT_EQ(layout.colourTableSize, c.tableSize) << c.colours << " colours";
        EXPECT_EQ(layout.images, 1);
        EXPECT_EQ(layout.extensions, 0);  // no animation, no transparency
        EXPECT_FALSE(layout.localColourTable);
        EXPECT_FALSE(layout.imageInterlaced);
        EXPECT_TRUE(layout.endsWithTrailer);
    }
}

// ---- PNG

struct PngChunk {
    QByteArray type;
    QByteArray data;
};

std::vector<PngChunk> pngChunks(const QByteArray& b)
{
    std::vector<PngChunk> chunks;
    EXPECT_EQ(b.left(8), QByteArray("\x89PNG\r\n\x1a\n"));
    int at = 8;
    // A chunk is a 4-byte length, a 4-byte type, the data, and a 4-byte CRC, hence 12 + length.
    // The CRC is not checked.
    while (at + 12 <= b.size()) {
        const int length = int(be32(b, at));
        chunks.push_back({b.mid(at + 4, 4), b.mid(at + 8, length)});
        at += 12 + length;
    }
    // Trailing bytes or a truncated last chunk leave at off the end of the file.
    EXPECT_EQ(at, b.size());
    return chunks;
}

QByteArray inflateAll(const QByteArray& compressed, qsizetype expectedSize)
{
    // With one spare byte, a stream that inflates to more than expected shows up as a size
    // mismatch instead of being cut silently.
    QByteArray out(expectedSize + 1, '\0');  // one spare byte: too much data shows
    z_stream z{};
    EXPECT_EQ(inflateInit(&z), Z_OK);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    z.avail_in = uInt(compressed.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    // A single Z_FINISH call must end the stream within the buffer; anything but Z_STREAM_END
    // means the data was incomplete or overran.
    EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(qsizetype(z.total_out));
    inflateEnd(&z);
    return out;
}

TEST(PngFile, IsRgb8WithSubFiltersLevel7AndSmallIdatChunks)
{
    // Noise fills several IDAT chunks; the wide one exceeds libpng's default
    // row limit of a million pixels, which applies to readers, not to us.
    const QImage wide = pixelPicture(1'000'001, 1, [](int x, int) { return QRgb(x * 7); });
    // The wide picture is 1,000,001 pixels in one row.
    for (const QImage& source : {noisePicture(300, 200), smallPicture(), wide}) {
        const std::vector<PngChunk> chunks = pngChunks(encode(writePng, source));
        ASSERT_FALSE(chunks.empty());
        ASSERT_EQ(chunks.front().type, QByteArray("IHDR"));
        const QByteArray& ihdr = chunks.front().data;
        EXPECT_EQ(be32(ihdr, 0), quint32(source.width()));
        EXPECT_EQ(be32(ihdr, 4), quint32(source.height()));
        EXPECT_EQ(int(ihdr[8]), 8);   // bit depth
        EXPECT_EQ(int(ihdr[9]), 2);   // colour type RGB
        EXPECT_EQ(int(ihdr[12]), 0);  // not interlaced
        EXPECT_EQ(chunks.back().type, QByteArray("IEND"));

        QByteArray stream;
        int idatCount = 0;
        for (const PngChunk& chunk : chunks) {
            EXPECT_NE(chunk.type, QByteArray("tRNS"));
            EXPECT_NE(chunk.type, QByteArray("PLTE"));
            if (chunk.type == "IDAT") {
                ++idatCount;
                EXPECT_LE(chunk.data.size(), 65535);
                stream += chunk.data;
            }
        }
        // Only the noise picture is 300 wide.
        if (source.width() == 300) {
            EXPECT_GE(idatCount, 3) << "noise should need several chunks";
        }

        ASSERT_GE(stream.size(), 2);
        // The zlib header rule: the first two bytes, read big-endian, must be a multiple of 31.
        EXPECT_EQ((quint8(stream[0]) * 256 + quint8(stream[1])) % 31, 0);
        EXPECT_EQ(quint8(stream[1]) >> 6, 3) << "FLEVEL: level 7 belongs to the maximum-compression class";

        // Each row is one filter byte plus three bytes per pixel; the 7-wide picture gives 22
        // bytes per row and 110 in all.
        const qsizetype rowBytes = 1 + 3 * qsizetype(source.width());
        const QByteArray rows = inflateAll(stream, rowBytes * source.height());
        ASSERT_EQ(rows.size(), rowBytes * source.height());
        // Filter type 1 is Sub, and every row must use it.
        for (int y = 0; y < source.height(); ++y)
            ASSERT_EQ(int(rows[y * rowBytes]), 1) << "row " << y << " is not filtered with Sub";
        // Undo Sub on the first row and compare it with the picture.
        std::vector<quint8> row(std::size_t(3 * source.width()));
        // Sub stores each byte minus the byte three before it, which is the same channel of the
        // pixel to the left, modulo 256. Adding back the decoded left byte restores it; the first
        // pixel has no left neighbour.
        for (int i = 0; i < 3 * source.width(); ++i)
            row[std::size_t(i)] = quint8(quint8(rows[1 + i]) + (i >= 3 ? row[std::size_t(i - 3)] : 0));
        // Sampling every 997th pixel keeps the million-pixel row cheap while still checking x = 0.
        for (int x = 0; x < source.width(); x += 997) {
            const QRgb p = source.pixel(x, 0);
            EXPECT_EQ(row[std::size_t(3 * x)], qRed(p));
            EXPECT_EQ(row[std::size_t(3 * x + 1)], qGreen(p));
            EXPECT_EQ(row[std::size_t(3 * x + 2)], qBlue(p));
        }
    }
}

// ---- JPEG

// The baseline tables of the JPEG standard (Annex K), in natural order.
constexpr int LuminanceBase[64] = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,  14, 13, 16, 24, 40, 57,
    69, 56, 14, 17, 22,  29,  51,  87,  80, 62, 18, 22, 37,  56,  68,  109, 103, 77, 24, 35, 55, 64,
    81, 104, 113, 92, 49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
// Also indexed by natural position; the file's zig-zag values are mapped through NaturalOrder.
constexpr int ChrominanceBase[64] = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
// Zig-zag position to natural position.
constexpr int NaturalOrder[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                  12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                  35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                  58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// The standard table scaled for a quality as the JPEG library scales it.
int scaled(int base, int quality)
{
    // Quality 90 gives a 20 percent scale, so a base of 16 becomes (320 + 50) / 100 = 3. Below 50,
    // quality 25 gives 200 percent. The clamp keeps values within an 8-bit table's 1 to 255.
    const int percent = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    return std::clamp((base * percent + 50) / 100, 1, 255);
}

TEST(JpegFile, IsBaselineColourAtQuality90)
{
    const QImage source = renderedText(QStringLiteral("Glimmerset"), 22, 2);
    const QByteArray b = encode(writeJpeg, source);
    ASSERT_EQ(be16(b, 0), 0xFFD8);
    std::map<int, std::vector<int>> tables;  // id -> zig-zag values
    int frameMarker = 0;
    int components = 0;
    int at = 2;
    // Each segment is 0xFF, a marker byte, then a big-endian length that counts itself but not the
    // marker. The walk stops at the start-of-scan marker, because entropy-coded data follows it.
    while (at + 4 <= b.size() && quint8(b[at]) == 0xFF) {
        const int marker = quint8(b[at + 1]);
        const int length = be16(b, at + 2);
        const int body = at + 4;
        if (marker == 0xDB) {
            // One quantisation segment can hold several tables, each 1 byte of precision and id
            // followed by 64 values, hence the step of 65.
            for (int t = body; t < at + 2 + length; t += 65) {
                ASSERT_EQ(quint8(b[t]) >> 4, 0) << "8-bit tables";
                std::vector<int>& table = tables[quint8(b[t]) & 15];
                for (int i = 0; i < 64; ++i)
                    table.push_back(quint8(b[t + 1 + i]));
            }
        } else if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            frameMarker = marker;
            // Sample precision comes first, then height before width.
            EXPECT_EQ(int(b[body]), 8);
            EXPECT_EQ(be16(b, body + 1), source.height());
            EXPECT_EQ(be16(b, body + 3), source.width());
            components = quint8(b[body + 5]);
        } else if (marker == 0xDA) {
            break;
        }
        // Skips the two marker bytes and the segment its length covers.
        at += 2 + length;
    }
    EXPECT_EQ(frameMarker, 0xC0) << "baseline frame";
    EXPECT_EQ(components, 3);
    ASSERT_EQ(tables[0].size(), 64u);
    ASSERT_EQ(tables[1].size(), 64u);
    for (int i = 0; i < 64; ++i) {
        // Id 0 is checked against the luminance table and id 1 against the chrominance table;
        // zig-zag position i is compared with the base value at natural position NaturalOrder[i].
        EXPECT_EQ(tables[0][std::size_t(i)], scaled(LuminanceBase[NaturalOrder[i]], 90)) << i;
        EXPECT_EQ(tables[1][std::size_t(i)], scaled(ChrominanceBase[NaturalOrder[i]], 90)) << i;
    }
    // The file must end with the end-of-image marker.
    EXPECT_EQ(be16(b, b.size() - 2), 0xFFD9);
}

}  // namespace
