// The PNG image data compressed in blocks on several threads: the filtered
// rows made stretch by stretch, the zlib header, and whole files written with
// blocks of every awkward size (one row, odd widths, a block boundary inside
// a row, blocks shorter than the 32 KiB window), read back by libpng and by Qt.

#include "EncoderFixtures.h"

#include "picture/encoders/EncodeError.h"
#include "picture/encoders/PngDeflate.h"
#include "picture/encoders/PngEncoder.h"
#include "picture/encoders/PngFilteredRows.h"

#include <QBuffer>
#include <QtEndian>
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

namespace {

// Pseudo-random pixels, so that blocks do not compress to nothing.
QImage noise(int width, int height, quint32 seed = 99)
{
    // The seed is captured by reference, so each call advances it by the standard 32-bit linear
    // congruential step. Columns 0 to 4, 15 to 19 and so on, where (x / 5) % 3 is 0, get the fixed
    // colour 0x204060, and the rest take the seed's top 24 bits.
    return pixelPicture(width, height, [&](int x, int) {
        seed = seed * 1664525u + 1013904223u;
        // Runs of a colour between the noise, so matches reach across blocks.
        return (x / 5) % 3 == 0 ? QRgb(0x204060) : QRgb(seed >> 8);
    });
}

// The filtered rows written out the plain way, byte by byte.
std::vector<unsigned char> plainFilteredRows(const QImage& picture)
{
    // Each row is filter byte 1 followed by 3 × width bytes, so the whole is height × (1 + 3 ×
    // width). A 5 x 3 picture gives 3 × 16 = 48 bytes.
    std::vector<unsigned char> out;
    for (int y = 0; y < picture.height(); ++y) {
        out.push_back(1);
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            // The first pixel of a row has a left neighbour of 0, so its bytes are its own
            // channels.
            const QRgb left = x > 0 ? picture.pixel(x - 1, y) : 0;
            // The quint8 cast wraps modulo 256: red 0x10 after red 0x30 gives -32, stored as 0xE0.
            out.push_back(quint8(qRed(p) - qRed(left)));
            out.push_back(quint8(qGreen(p) - qGreen(left)));
            out.push_back(quint8(qBlue(p) - qBlue(left)));
        }
    }
    return out;
}

// Every stretch [from, to) is tried, including the empty ones and the whole, so each start and end
// offset inside a filter byte or a pixel is covered.
TEST(PngFilteredRows, AnyStretchIsThatPartOfTheWholeFilteredData)
{
    for (const QSize size : {QSize(1, 1), QSize(1, 4), QSize(2, 3), QSize(5, 3), QSize(7, 2)}) {
        const QImage picture = noise(size.width(), size.height());
        const std::vector<unsigned char> whole = plainFilteredRows(picture);
        ASSERT_EQ(qint64(whole.size()), pngFilteredSize(size.width(), size.height()));
        for (qint64 from = 0; from <= qint64(whole.size()); ++from) {
            for (qint64 to = from; to <= qint64(whole.size()); ++to) {
                // One byte longer than the stretch and filled with 0xAB, so that a write past `to`
                // shows up in the last byte.
                std::vector<unsigned char> part(std::size_t(to - from) + 1, 0xAB);
                pngFilteredBytes(picture, from, to, part.data());
                ASSERT_TRUE(std::equal(whole.begin() + from, whole.begin() + to, part.begin()))
                    << size.width() << " x " << size.height() << " [" << from << ", " << to << ")";
                ASSERT_EQ(part.back(), 0xAB) << "wrote past the stretch";
            }
        }
    }
}

// The header must match the first two bytes that zlib's own compress2 writes at every level from 0
// to 9.
TEST(ZlibHeader, IsWhatZlibWritesForEveryLevel)
{
    const QByteArray data(1000, 'g');
    for (int level = 0; level <= 9; ++level) {
        QByteArray packed(int(compressBound(uLong(data.size()))), '\0');
        uLongf packedSize = uLongf(packed.size());
        ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                            reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size()), level),
                  Z_OK);
        const std::array<unsigned char, 2> header = zlibHeader(level);
        EXPECT_EQ(header[0], quint8(packed[0])) << "level " << level;
        EXPECT_EQ(header[1], quint8(packed[1])) << "level " << level;
    }
    // The top two bits of the flag byte are the level class; the level the PNG writer uses must
    // fall in class 3.
    EXPECT_EQ(zlibHeader(PngCompressionLevel)[1] >> 6, 3);
}

// ---- whole files

struct Chunk {
    QByteArray type;
    QByteArray data;
};

// Skips the 8-byte signature. Each chunk is a 4-byte big-endian length, a 4-byte type, the data
// and a 4-byte CRC over type and data, so it takes 12 + length bytes. The CRC is checked on every
// chunk, and the loop must end exactly at the file's end.
std::vector<Chunk> chunksOf(const QByteArray& file)
{
    std::vector<Chunk> chunks;
    qsizetype at = 8;
    while (at + 12 <= file.size()) {
        const auto length = qsizetype(qFromBigEndian<quint32>(file.constData() + at));
        const QByteArray typeAndData = file.mid(at + 4, 4 + length);
        const quint32 crc = qFromBigEndian<quint32>(file.constData() + at + 8 + length);
        EXPECT_EQ(crc32(0, reinterpret_cast<const Bytef*>(typeAndData.constData()), uInt(typeAndData.size())), crc);
        chunks.push_back({typeAndData.left(4), typeAndData.mid(4)});
        at += 12 + length;
    }
    EXPECT_EQ(at, file.size()) << "bytes after the last chunk";
    return chunks;
}

// The picture as libpng reads it (null when libpng refuses the file).
QImage decodeWithLibpng(const QByteArray& file)
{
    // The libpng simplified API needs a zeroed png_image with its version set before reading.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.constData(), std::size_t(file.size())))
        return {};
    // RGB output is 3 bytes a pixel, matching Format_RGB888, whose row stride is passed as the row
    // length.
    image.format = PNG_FORMAT_RGB;
    QImage decoded(int(image.width), int(image.height), QImage::Format_RGB888);
    const bool read = png_image_finish_read(&image, nullptr, decoded.bits(), int(decoded.bytesPerLine()), nullptr);
    png_image_free(&image);
    return read ? decoded.convertToFormat(QImage::Format_RGB32) : QImage();
}

// Checks everything a reader relies on and returns the number of IDAT chunks.
int checkPngFile(const QByteArray& file, const QImage& source)
{
    // The IDAT payloads are joined in file order into one zlib stream, and each chunk's data is
    // limited to 65535 bytes.
    const std::vector<Chunk> chunks = chunksOf(file);
    EXPECT_EQ(chunks.front().type, QByteArray("IHDR"));
    EXPECT_EQ(chunks.back().type, QByteArray("IEND"));
    QByteArray stream;
    int idats = 0;
    for (const Chunk& chunk : chunks) {
        if (chunk.type == "IDAT") {
            ++idats;
            EXPECT_LE(chunk.data.size(), 65535);
            stream += chunk.data;
        }
    }
    // 0x78 is a deflate method with a 32 KiB window.
    EXPECT_EQ(quint8(stream[0]), 0x78);
    EXPECT_EQ(quint8(stream[1]) >> 6, 3) << "level class of level 7";

    // One zlib stream, its Adler-32 checked by inflate, nothing after it.
    const std::vector<unsigned char> expected = plainFilteredRows(source);
    // One byte of spare room: if the stream inflated to more than the expected rows, the sizes
    // would differ or inflate would not reach the stream end.
    std::vector<unsigned char> rows(expected.size() + 1);
    z_stream z{};
    EXPECT_EQ(inflateInit(&z), Z_OK);
    z.next_in = reinterpret_cast<Bytef*>(stream.data());
    z.avail_in = uInt(stream.size());
    z.next_out = rows.data();
    z.avail_out = uInt(rows.size());
    EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
    // Nothing may follow the end of the zlib stream inside the IDATs.
    EXPECT_EQ(z.avail_in, 0u) << "bytes after the end of the stream";
    rows.resize(z.total_out);
    inflateEnd(&z);
    EXPECT_TRUE(rows == expected) << "the filtered rows, with filter byte 1 on each";

    EXPECT_EQ(differingPixels(decodeWithLibpng(file), source), 0) << "libpng";
    EXPECT_EQ(differingPixels(decodeWithQt(file, "PNG"), source), 0) << "Qt";
    return idats;
}

// The plan's first value is the block size in filtered bytes and the second the thread count, as
// in {bytes, 1} for a single block.
QByteArray writeWith(const QImage& picture, DeflatePlan plan)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writePngWithPlan(picture, buffer, plan);
    return bytes;
}

TEST(PngBlocks, EveryBlockLayoutGivesTheSameValidFileWhateverTheThreads)
{
    struct Case {
        QSize size;
        qint64 blockBytes;
        const char* what;
    };
    // A width of 333 makes rows of 1 + 3 × 333 = 1000 bytes, so blocks of 3007 bytes put the first
    // boundary 7 bytes into the fourth row, and 1 + 3 × 256 is exactly one row of the 256-wide
    // picture.
    const Case cases[] = {
        {{333, 1}, 100, "one row, boundaries inside it"},
        {{1, 9}, 1, "one byte a block"},
        {{7, 5}, 4, "blocks shorter than a pixel"},
        {{333, 40}, 1000, "odd width, blocks shorter than the window, boundaries inside rows"},
        {{333, 200}, 3 * 1000 + 7, "a boundary three bytes into a row"},
        {{500, 120}, 40000, "blocks longer than the window"},
        {{256, 64}, 1 + 3 * 256, "blocks of exactly one row"},
        {{100, 10}, 1 << 20, "one block for everything"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage source = noise(c.size.width(), c.size.height());
        const QByteArray alone = writeWith(source, {c.blockBytes, 1});
        checkPngFile(alone, source);
        // Four threads with the same block size must give byte-identical output to one thread.
        EXPECT_EQ(writeWith(source, {c.blockBytes, 4}), alone) << "the bytes depend on the threads";
    }
}

TEST(PngBlocks, PicturesAroundTheParallelSizeAreWholeAndSplitIntoSmallIdats)
{
    // Rows of 3001 bytes: just below, at and past the size where blocks start.
    const qint64 rowBytes = 3001;
    // A 1000-wide picture has 3001-byte rows, so rowsBelow rows stay below PngParallelFromBytes
    // and one more row reaches or passes it. The third size adds more than one block of rows.
    const int rowsBelow = int((PngParallelFromBytes - 1) / rowBytes);
    for (const int rows : {rowsBelow, rowsBelow + 1, rowsBelow + 2 + int(PngBlockBytes / rowBytes)}) {
        const QImage source = noise(1000, rows, quint32(rows));
        const qint64 bytes = pngFilteredSize(source.width(), source.height());
        const DeflatePlan plan = pngDeflatePlan(bytes, 2);
        if (bytes < PngParallelFromBytes) {
            EXPECT_EQ(plan.threads, 1);
            EXPECT_GE(plan.blockBytes, bytes);
        } else {
            EXPECT_EQ(plan.threads, 2);
            EXPECT_LT(plan.blockBytes, bytes / 2);
        }
        const QByteArray file = encode(writePng, source);
        // All three sizes must come out as at least two IDAT chunks, the single-threaded one
        // included.
        EXPECT_GE(checkPngFile(file, source), 2) << rows << " rows";
    }
}

TEST(PngBlocks, BlocksCostAlmostNothingInFileSize)
{
    const QImage text = renderedText(QStringLiteral("Glimmerset on every core"), 160, 4);
    const qint64 bytes = pngFilteredSize(text.width(), text.height());
    // More than four blocks' worth of data, so the blocked file has at least five blocks.
    ASSERT_GT(bytes, 4 * PngBlockBytes);
    const qint64 oneBlock = writeWith(text, {bytes, 1}).size();
    const qint64 inBlocks = writeWith(text, {PngBlockBytes, 2}).size();
    // The blocked file may be at most 0.5% larger than the single-block file.
    EXPECT_LT(double(inBlocks), 1.005 * double(oneBlock)) << oneBlock << " as one block";
}

TEST(PngBlocks, DeviceRunningFullWhileHelpersWorkRaisesTheDevicesReason)
{
    const QImage source = noise(900, 400);
    const QByteArray whole = writeWith(source, {20000, 4});
    // The room runs from 10 bytes, through a third of the file, to one byte short of it, so the
    // device fills at the start, in the middle and on the very last write.
    for (const qint64 room : {qint64(10), whole.size() / 3, whole.size() - 1}) {
        FullDevice device(room);
        try {
            writePngWithPlan(source, device, {20000, 4});
            ADD_FAILURE() << "no error with room for " << room;
        } catch (const EncodeError& e) {
            // Even in the Russian message, the device's own reason text must still appear.
            EXPECT_TRUE(e.message(Russian).contains(QLatin1String("No space left on device"))) << e.what();
        }
    }
}

}  // namespace
