#include "picture/encoders/PngEncoder.h"

#include "picture/encoders/DeviceWrite.h"
#include "picture/encoders/EncodeError.h"
#include "picture/encoders/EncoderInput.h"

#include <QIODevice>
#include <QImage>
#include <cstring>
#include <png.h>
#include <vector>

// libpng reports errors by longjmp to the setjmp point. Only the small
// functions marked below run between that point and the library, and they hold
// no object with a destructor, so the jump never skips one. Everything that
// owns memory (the encoder, the row buffer, the messages) lives in the caller.

namespace {

constexpr int CompressionLevel = 7;
constexpr std::size_t CompressionBufferSize = 65535;  // also the largest IDAT chunk

struct PngJob {
    QIODevice* device = nullptr;
    const unsigned char* bits = nullptr;  // the picture's first row
    qsizetype bytesPerLine = 0;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    unsigned char* row = nullptr;  // width * 3 bytes
    QString writeError;            // set when the device refused bytes
    char libraryError[200] = {};   // set when libpng reported an error
};

PngJob* jobOf(png_structp png) { return static_cast<PngJob*>(png_get_io_ptr(png)); }

// Jumps back to the setjmp point: no object with a destructor is alive here.
void onPngError(png_structp png, png_const_charp message)
{
    PngJob* job = static_cast<PngJob*>(png_get_error_ptr(png));
    std::strncpy(job->libraryError, message ? message : "unknown error", sizeof job->libraryError - 1);
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// Returns whether the device took the bytes; the message is kept in the job.
bool writeChunk(PngJob* job, const png_bytep data, png_size_t size)
{
    return writeToDevice(*job->device, reinterpret_cast<const char*>(data), qint64(size), job->writeError);
}

void onPngWrite(png_structp png, png_bytep data, png_size_t size)
{
    if (!writeChunk(jobOf(png), data, size))
        png_error(png, "the device refused the data");
}

void onPngFlush(png_structp) {}

void convertRow(const PngJob* job, png_uint_32 y)
{
    const QRgb* pixels = reinterpret_cast<const QRgb*>(job->bits + qsizetype(y) * job->bytesPerLine);
    unsigned char* out = job->row;
    for (png_uint_32 x = 0; x < job->width; ++x, out += 3) {
        out[0] = static_cast<unsigned char>(qRed(pixels[x]));
        out[1] = static_cast<unsigned char>(qGreen(pixels[x]));
        out[2] = static_cast<unsigned char>(qBlue(pixels[x]));
    }
}

void writeImage(png_structp png, png_infop info, const PngJob* job)
{
    // Wide pictures are allowed: the default limit of a million pixels a row
    // protects readers, not writers.
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_set_IHDR(png, info, job->width, job->height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, CompressionLevel);
    png_set_compression_buffer_size(png, CompressionBufferSize);
    png_write_info(png, info);
    for (png_uint_32 y = 0; y < job->height; ++y) {
        convertRow(job, y);
        png_write_row(png, job->row);
    }
    png_write_end(png, nullptr);
}

// The setjmp point. Returns false when libpng reported an error.
bool runPng(png_structp png, png_infop info, const PngJob* job)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    writeImage(png, info, job);
    return true;
}

// Releases the encoder on every path.
class PngWriteStruct {
public:
    explicit PngWriteStruct(PngJob& job)
    {
        m_png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &job, onPngError, onPngWarning);
        if (m_png)
            m_info = png_create_info_struct(m_png);
    }
    ~PngWriteStruct() { png_destroy_write_struct(&m_png, m_info ? &m_info : nullptr); }
    PngWriteStruct(const PngWriteStruct&) = delete;
    PngWriteStruct& operator=(const PngWriteStruct&) = delete;

    bool valid() const { return m_png && m_info; }
    png_structp png() const { return m_png; }
    png_infop info() const { return m_info; }

private:
    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
};

}  // namespace

void writePng(const QImage& picture, QIODevice& device)
{
    const QImage image = encoderInput(picture);
    std::vector<unsigned char> row(std::size_t(image.width()) * 3);

    PngJob job;
    job.device = &device;
    job.bits = image.constBits();
    job.bytesPerLine = image.bytesPerLine();
    job.width = png_uint_32(image.width());
    job.height = png_uint_32(image.height());
    job.row = row.data();

    PngWriteStruct encoder(job);
    if (!encoder.valid())
        throw EncodeError(QStringLiteral("Not enough memory to start the PNG encoder"));
    png_set_write_fn(encoder.png(), &job, onPngWrite, onPngFlush);

    if (!runPng(encoder.png(), encoder.info(), &job)) {
        if (!job.writeError.isEmpty())
            throw EncodeError(job.writeError);
        throw EncodeError(QStringLiteral("The PNG picture could not be written: %1")
                              .arg(QString::fromLatin1(job.libraryError)));
    }
}
