#pragma once
// The PNG file around the compressed image data: the signature, the header
// chunk (RGB, or RGBA with `alpha`, 8 bits a sample, not interlaced), the data in IDAT chunks of at
// most 65535 bytes each, and the end chunk. Every chunk carries its CRC.

#include <QtGlobal>
#include <vector>

class QIODevice;

constexpr qint64 MaxIdatBytes = 65535;

class PngChunkWriter {
public:
    // Writes the signature and the header chunk. Raises EncodeError when the device refuses them.
    PngChunkWriter(QIODevice& device, int width, int height, bool alpha = false);

    // Adds compressed image data; each full IDAT chunk is written at once.
    void addImageData(const unsigned char* data, qint64 size);
    // Writes the last IDAT chunk and the end chunk.
    void finish();

private:
    void writeChunk(const char* type, const unsigned char* data, qint64 size);
    void writeIdat();

    QIODevice& m_device;
    // The IDAT chunk being filled: length and type, up to MaxIdatBytes of
    // data, room for the CRC; written in one piece. It grows with the data,
    // so a small picture does not clear a whole chunk's room first.
    std::vector<unsigned char> m_idat;
    qint64 m_filled = 0;
};
