/*
 * Frames a PNG stream. The constructor writes the signature and IHDR, and addImageData collects
 * compressed bytes in one reused IDAT buffer, writing it whenever it holds MaxIdatBytes. finish
 * writes the remainder and IEND, so calls go in the order constructor, any number of addImageData,
 * then finish. Each chunk is built in memory with its 8-byte length-and-type prefix and 4-byte
 * CRC, then written in one call.
 */
#include "picture/encoders/PngChunks.h"

#include "picture/encoders/DeviceWrite.h"

#include <QtEndian>
#include <algorithm>
#include <zlib.h>

namespace {

constexpr unsigned char Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int HeaderBytes = 13;
constexpr unsigned char BitDepth = 8;
constexpr unsigned char ColourTypeRgb = 2;
constexpr unsigned char ColourTypeRgba = 6;

// Puts length, type and CRC around the `size` data bytes at chunk + 8.
void sealChunk(unsigned char* chunk, const char* type, qint64 size)
{
    qToBigEndian<quint32>(quint32(size), chunk);
    std::copy(type, type + 4, chunk + 4);
    // The CRC covers the type and the data but not the length, hence it starts at chunk + 4 and
    // runs over size + 4 bytes.
    const uLong crc = crc32_z(0, chunk + 4, std::size_t(size) + 4);
    qToBigEndian<quint32>(quint32(crc), chunk + 8 + size);
}

}  // namespace

PngChunkWriter::PngChunkWriter(QIODevice& device, int width, int height, bool alpha)
    : m_device(device)
{
    writeToDeviceOrThrow(m_device, reinterpret_cast<const char*>(Signature), sizeof Signature);
    unsigned char header[HeaderBytes] = {};
    qToBigEndian<quint32>(quint32(width), header);
    qToBigEndian<quint32>(quint32(height), header + 4);
    header[8] = BitDepth;
    header[9] = alpha ? ColourTypeRgba : ColourTypeRgb;
    // Bytes 10 to 12 stay 0: deflate, the adaptive filter method, no interlacing.
    writeChunk("IHDR", header, HeaderBytes);
}

void PngChunkWriter::addImageData(const unsigned char* data, qint64 size)
{
    while (size > 0) {
        // Takes at most what still fits in the current chunk; the loop splits a larger input
        // across chunks.
        const qint64 taken = std::min(MaxIdatBytes - m_filled, size);
        // Room for the 8-byte prefix, the data so far and the 4 CRC bytes; for example, 100 bytes
        // added to an empty chunk need 112.
        const std::size_t needed = std::size_t(8 + m_filled + taken + 4);
        if (m_idat.size() < needed)
            m_idat.resize(needed);
        std::copy(data, data + taken, m_idat.begin() + 8 + m_filled);
        m_filled += taken;
        data += taken;
        size -= taken;
        if (m_filled == MaxIdatBytes)
            writeIdat();
    }
}

void PngChunkWriter::finish()
{
    // No empty IDAT is written when the data ended exactly on a full chunk.
    if (m_filled > 0)
        writeIdat();
    writeChunk("IEND", nullptr, 0);
}

void PngChunkWriter::writeIdat()
{
    sealChunk(m_idat.data(), "IDAT", m_filled);
    writeToDeviceOrThrow(m_device, reinterpret_cast<const char*>(m_idat.data()), m_filled + 12);
    m_filled = 0;
}

void PngChunkWriter::writeChunk(const char* type, const unsigned char* data, qint64 size)
{
    std::vector<unsigned char> chunk(std::size_t(size) + 12);
    if (size > 0)
        std::copy(data, data + size, chunk.begin() + 8);
    sealChunk(chunk.data(), type, size);
    writeToDeviceOrThrow(m_device, reinterpret_cast<const char*>(chunk.data()), qint64(chunk.size()));
}
