/*
 * Yardsticks the benchmarks set beside the program: libpng writing an image to a file through
 * stdio, a plain POSIX write of a buffer, and QPainter drawing shadowed text lines. The two
 * writers never hand an error back to the caller; any failure aborts the process through give_up.
 */
#include "BarePrograms.h"

#include <QFontMetrics>
#include <QPainter>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <png.h>
#include <unistd.h>
#include <vector>

namespace {

[[noreturn]] void give_up(const char* what)
{
    std::fprintf(stderr, "bare program failed: %s\n", what);
    std::abort();
}

// Nothing with a destructor lives between setjmp and the library calls.
void encodeRows(png_structp png, png_infop info, const QImage& image, unsigned char* row)
{
    // On a libpng error, control comes back here with a nonzero setjmp value, and the process
    // aborts instead of leaving a half-written file.
    if (setjmp(png_jmpbuf(png)))
        give_up("libpng");
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, 7);
    png_set_compression_buffer_size(png, 65535);
    png_write_info(png, info);
    // Each RGB32 pixel is repacked into 3 bytes, so the caller's row buffer must hold width * 3
    // bytes.
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0, width = image.width(); x < width; ++x) {
            row[3 * x] = static_cast<unsigned char>(qRed(pixels[x]));
            row[3 * x + 1] = static_cast<unsigned char>(qGreen(pixels[x]));
            row[3 * x + 2] = static_cast<unsigned char>(qBlue(pixels[x]));
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
}

// The low byte is red, the next green and the third blue: 0x203040 gives red 0x40, green 0x30 and
// blue 0x20.
QColor colourOf(Color c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

}  // namespace

void bareLibpngFile(const QImage& picture, const char* path, bool sync)
{
    // Converting only when needed keeps the scanlines that encodeRows reads as 32-bit QRgb values.
    const QImage image = picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    std::vector<unsigned char> row(std::size_t(image.width()) * 3);
    std::FILE* file = std::fopen(path, "wb");
    if (!file)
        give_up("fopen");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    encodeRows(png, info, image, row.data());
    png_destroy_write_struct(&png, &info);
    // The stdio buffer has to reach the kernel first, or fsync would miss what is still held in
    // it.
    std::fflush(file);
    if (sync)
        ::fsync(::fileno(file));
    std::fclose(file);
}

void barePlainWrite(const char* path, const char* data, std::size_t size, bool sync)
{
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        give_up("open");
    // A partial write is resumed from where it stopped until nothing is left; a return of zero or
    // less aborts.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written <= 0)
            give_up("write");
        data += written;
        size -= std::size_t(written);
    }
    if (sync)
        ::fsync(fd);
    ::close(fd);
}

QImage bareDrawText(const TextImageParams& params)
{
    QFont font(params.FontName);
    // Points become pixels at 96 dpi: 48 pt gives 64 px.
    font.setPixelSize(qRound(params.FontSize * 96 / 72.0));
    const QStringList lines = params.Text.split(QStringLiteral("\r\n"));
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const int lineHeight = metrics.height();
    const int shadow = params.ShadowSize;
    // The width is the widest line plus one pixel on each side and the shadow offset; the height
    // is one line spacing per line plus the shadow.
    QImage image(width + 2 + shadow, lineHeight * int(lines.size()) + shadow, QImage::Format_RGB32);
    image.fill(colourOf(params.BackgroundColor));
    QPainter painter(&image);
    painter.setFont(font);
    // The shadow pass comes first so the text, at offset 0, paints over it; each baseline sits one
    // ascent below the top of its line.
    for (const auto& [offset, colour] : {std::pair{shadow, params.ShadowColor}, std::pair{0, params.FontColor}}) {
        painter.setPen(colourOf(colour));
        for (int i = 0; i < lines.size(); ++i)
            painter.drawText(1 + offset, offset + i * lineHeight + metrics.ascent(), lines[i]);
    }
    return image;
}
