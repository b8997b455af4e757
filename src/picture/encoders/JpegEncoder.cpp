#include "picture/encoders/JpegEncoder.h"

#include "picture/encoders/DeviceWrite.h"
#include "picture/encoders/EncodeError.h"
#include "localisation/PictureWriteTexts.h"
#include "picture/encoders/EncoderInput.h"

#include <QIODevice>
#include <QImage>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

// The JPEG library reports errors through error_exit, which must not return;
// ours jumps back to the setjmp point. Only the small functions marked below
// run between that point and the library, and they hold no object with a
// destructor, so the jump never skips one. Everything that owns memory (the
// encoder, the output buffer, the messages) lives in the caller.

namespace {

constexpr int Quality = 90;
constexpr std::size_t OutputBufferSize = 64 * 1024;

struct JpegJob {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errorManager{};
    jpeg_destination_mgr destination{};
    std::jmp_buf jump{};
    QIODevice* device = nullptr;
    const unsigned char* bits = nullptr;  // the picture's first row
    qsizetype bytesPerLine = 0;
    JDIMENSION width = 0;
    JDIMENSION height = 0;
    unsigned char* output = nullptr;      // OutputBufferSize bytes
    unsigned char* row = nullptr;         // width * 3 bytes, for libraries without BGRX input
    BothLanguages writeError;                   // set when the device refused bytes
    char libraryError[JMSG_LENGTH_MAX] = {};  // set when the library reported an error
};

JpegJob* jobOf(j_common_ptr cinfo) { return static_cast<JpegJob*>(cinfo->client_data); }
JpegJob* jobOf(j_compress_ptr cinfo) { return static_cast<JpegJob*>(cinfo->client_data); }

// Jumps back to the setjmp point: no object with a destructor is alive here.
void onJpegError(j_common_ptr cinfo)
{
    JpegJob* job = jobOf(cinfo);
    (*cinfo->err->format_message)(cinfo, job->libraryError);
    std::longjmp(job->jump, 1);
}

// Warnings do not stop the picture and are not printed.
void onJpegMessage(j_common_ptr) {}

// Returns whether the device took the bytes; the message is kept in the job.
bool writeBytes(JpegJob* job, std::size_t size)
{
    return writeToDevice(*job->device, reinterpret_cast<const char*>(job->output), qint64(size), job->writeError);
}

[[noreturn]] void failWrite(j_compress_ptr cinfo)
{
    std::longjmp(jobOf(cinfo)->jump, 1);
}

void onInitDestination(j_compress_ptr cinfo)
{
    JpegJob* job = jobOf(cinfo);
    job->destination.next_output_byte = job->output;
    job->destination.free_in_buffer = OutputBufferSize;
}

boolean onEmptyOutputBuffer(j_compress_ptr cinfo)
{
    JpegJob* job = jobOf(cinfo);
    // The library asks for the whole buffer to be written, whatever free_in_buffer says.
    if (!writeBytes(job, OutputBufferSize))
        failWrite(cinfo);
    onInitDestination(cinfo);
    return TRUE;
}

void onTermDestination(j_compress_ptr cinfo)
{
    JpegJob* job = jobOf(cinfo);
    if (!writeBytes(job, OutputBufferSize - job->destination.free_in_buffer))
        failWrite(cinfo);
}

void writeImage(JpegJob* job)
{
    jpeg_compress_struct* cinfo = &job->cinfo;
    // Creating the encoder clears every field but the error manager and client data.
    jpeg_create_compress(cinfo);
    cinfo->image_width = job->width;
    cinfo->image_height = job->height;
    cinfo->dest = &job->destination;
    job->destination.init_destination = onInitDestination;
    job->destination.empty_output_buffer = onEmptyOutputBuffer;
    job->destination.term_destination = onTermDestination;

#if defined(JCS_EXTENSIONS)
    // The picture's own pixels go in as they are: 0xffRRGGBB words.
    cinfo->input_components = 4;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    cinfo->in_color_space = JCS_EXT_BGRX;
#else
    cinfo->in_color_space = JCS_EXT_XRGB;
#endif
#else
    cinfo->input_components = 3;
    cinfo->in_color_space = JCS_RGB;
#endif
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, Quality, TRUE);
    jpeg_start_compress(cinfo, TRUE);
    while (cinfo->next_scanline < cinfo->image_height) {
        const unsigned char* line = job->bits + qsizetype(cinfo->next_scanline) * job->bytesPerLine;
#if defined(JCS_EXTENSIONS)
        JSAMPROW rows[1] = {const_cast<JSAMPROW>(line)};  // the library only reads it
#else
        const QRgb* pixels = reinterpret_cast<const QRgb*>(line);
        for (JDIMENSION x = 0; x < cinfo->image_width; ++x) {
            job->row[3 * x] = static_cast<unsigned char>(qRed(pixels[x]));
            job->row[3 * x + 1] = static_cast<unsigned char>(qGreen(pixels[x]));
            job->row[3 * x + 2] = static_cast<unsigned char>(qBlue(pixels[x]));
        }
        JSAMPROW rows[1] = {job->row};
#endif
        jpeg_write_scanlines(cinfo, rows, 1);
    }
    jpeg_finish_compress(cinfo);
}

// The setjmp point. Returns false when the library or the device failed.
bool runJpeg(JpegJob* job)
{
    if (setjmp(job->jump))
        return false;
    writeImage(job);
    return true;
}

// Releases the encoder on every path; destroying one that was never created
// (its memory manager still null) does nothing.
struct JpegReleaser {
    jpeg_compress_struct* cinfo;
    ~JpegReleaser() { jpeg_destroy_compress(cinfo); }
};

}  // namespace

void writeJpeg(const QImage& picture, QIODevice& device)
{
    const QImage image = encoderInput(picture);
    if (image.width() > MaxJpegSide || image.height() > MaxJpegSide)
        throw EncodeError(BothLanguages::of(lt::TooLargeForJpeg)
                              .arg(image.width())
                              .arg(image.height())
                              .arg(MaxJpegSide));

    std::vector<unsigned char> output(OutputBufferSize);
#if defined(JCS_EXTENSIONS)
    std::vector<unsigned char> row;  // the pixels go in unconverted
#else
    std::vector<unsigned char> row(std::size_t(image.width()) * 3);
#endif

    JpegJob job;
    job.device = &device;
    job.bits = image.constBits();
    job.bytesPerLine = image.bytesPerLine();
    job.output = output.data();
    job.row = row.data();
    job.cinfo.err = jpeg_std_error(&job.errorManager);
    job.errorManager.error_exit = onJpegError;
    job.errorManager.output_message = onJpegMessage;
    job.cinfo.client_data = &job;
    job.width = JDIMENSION(image.width());
    job.height = JDIMENSION(image.height());

    JpegReleaser releaser{&job.cinfo};
    if (!runJpeg(&job)) {
        if (!job.writeError.isEmpty())
            throw EncodeError(job.writeError);
        throw EncodeError(BothLanguages::of(lt::JpegNotWritten).arg(QString::fromLocal8Bit(job.libraryError)));
    }
}
