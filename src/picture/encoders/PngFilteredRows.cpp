#include "picture/encoders/PngFilteredRows.h"

#include <QImage>
#include <algorithm>

namespace {

// Sub-filtered samples of pixels [first, last) of one row, written to `out`;
// the alpha sample follows the colour ones when there are four.
template <int Samples>
void subFilterPixels(const QRgb* pixels, qint64 first, qint64 last, unsigned char* out)
{
    QRgb left = first > 0 ? pixels[first - 1] : 0;
    for (qint64 x = first; x < last; ++x, out += Samples) {
        const QRgb p = pixels[x];
        out[0] = static_cast<unsigned char>(qRed(p) - qRed(left));
        out[1] = static_cast<unsigned char>(qGreen(p) - qGreen(left));
        out[2] = static_cast<unsigned char>(qBlue(p) - qBlue(left));
        if constexpr (Samples == 4)
            out[3] = static_cast<unsigned char>(qAlpha(p) - qAlpha(left));
        left = p;
    }
}

// Filtered bytes [from, to) of one row, counted from its filter byte.
template <int Samples>
void rowSlice(const QRgb* pixels, qint64 from, qint64 to, unsigned char* out)
{
    if (from == 0) {
        *out++ = PngSubFilter;
        from = 1;
    }
    if (from >= to)
        return;
    // Samples [s0, s1) of the row; whole pixels go straight to `out`, a pixel
    // cut by either end of the stretch goes through a small buffer.
    const qint64 s0 = from - 1;
    const qint64 s1 = to - 1;
    qint64 pixel = s0 / Samples;
    if (s0 % Samples != 0 || s1 - s0 < Samples) {
        unsigned char samples[Samples];
        subFilterPixels<Samples>(pixels, pixel, pixel + 1, samples);
        const qint64 end = std::min(s1, Samples * pixel + Samples);
        out = std::copy(samples + (s0 - Samples * pixel), samples + (end - Samples * pixel), out);
        if (end == s1)
            return;
        ++pixel;
    }
    const qint64 wholeEnd = s1 / Samples;
    subFilterPixels<Samples>(pixels, pixel, wholeEnd, out);
    out += Samples * (wholeEnd - pixel);
    if (s1 % Samples != 0) {
        unsigned char samples[Samples];
        subFilterPixels<Samples>(pixels, wholeEnd, wholeEnd + 1, samples);
        std::copy(samples, samples + s1 % Samples, out);
    }
}

}  // namespace

int pngSamplesPerPixel(const QImage& picture) { return picture.format() == QImage::Format_ARGB32 ? 4 : 3; }

qint64 pngFilteredSize(int width, int height, int samples) { return (1 + samples * qint64(width)) * height; }

void pngFilteredBytes(const QImage& picture, qint64 from, qint64 to, unsigned char* out)
{
    const int samples = pngSamplesPerPixel(picture);
    const qint64 rowBytes = 1 + samples * qint64(picture.width());
    while (from < to) {
        const int y = int(from / rowBytes);
        const qint64 rowStart = qint64(y) * rowBytes;
        const qint64 end = std::min(to, rowStart + rowBytes);
        const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        if (samples == 4)
            rowSlice<4>(pixels, from - rowStart, end - rowStart, out);
        else
            rowSlice<3>(pixels, from - rowStart, end - rowStart, out);
        out += end - from;
        from = end;
    }
}
