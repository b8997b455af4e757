/*
 * Converts between an opaque picture drawn on a background and a non-premultiplied transparent
 * one. compositeOver applies the over-operation, while leastAlpha and uncomposite invert it
 * channel by channel. makeTransparent takes each pixel's alpha from the coverage picture, raises
 * it to leastAlpha, and then solves for the ink. transparentPicture runs the same steps on a
 * converted copy.
 */
#include "picture/encoders/PixelAlpha.h"

#include <algorithm>

namespace {

int channel(QRgb color, int which)
{
    switch (which) {
    case 0: return qRed(color);
    case 1: return qGreen(color);
    default: return qBlue(color);
    }
}

// The least alpha for one channel: ceil(255 x distance moved / room to move).
int leastChannelAlpha(int opaque, int background)
{
    // A channel equal to the background needs no ink at any alpha; this also keeps room from being
    // zero below.
    if (opaque == background)
        return 0;
    const int moved = opaque > background ? opaque - background : background - opaque;
    // Ink can push a channel at most up to 255 or down to 0. For example, opaque 200 over
    // background 100 moved 100 with room 155, so the result is ceil(25500 / 155) = 165.
    const int room = opaque > background ? 255 - background : background;
    return (255 * moved + room - 1) / room;
}

}  // namespace

int leastAlpha(QRgb opaque, QRgb background)
{
    int alpha = 0;
    for (int c = 0; c < 3; ++c)
        alpha = std::max(alpha, leastChannelAlpha(channel(opaque, c), channel(background, c)));
    return alpha;
}

QRgb uncomposite(QRgb opaque, QRgb background, int alpha)
{
    if (alpha <= 0)
        return qRgba(qRed(background), qGreen(background), qBlue(background), 0);
    int ink[3];
    for (int c = 0; c < 3; ++c) {
        // alpha x ink + (255 - alpha) x background = 255 x opaque, rounded.
        const int numerator = 255 * channel(opaque, c) - (255 - alpha) * channel(background, c);
        // Integer division truncates toward zero, so both signs add half the divisor to round to
        // nearest. A negative result means the background alone overshoots, and the clamp makes it
        // 0.
        const int rounded = numerator >= 0 ? (2 * numerator + alpha) / (2 * alpha) : -((-2 * numerator + alpha) / (2 * alpha));
        ink[c] = std::clamp(rounded, 0, 255);
    }
    return qRgba(ink[0], ink[1], ink[2], alpha);
}

QRgb compositeOver(QRgb pixel, QRgb background)
{
    const int alpha = qAlpha(pixel);
    int out[3];
    for (int c = 0; c < 3; ++c)
        out[c] = (channel(pixel, c) * alpha + channel(background, c) * (255 - alpha) + 127) / 255;
    return qRgb(out[0], out[1], out[2]);
}

void makeTransparent(QImage& picture, const QImage& coverage, QRgb background)
{
    if (picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    const QImage covered = coverage.convertToFormat(QImage::Format_RGB32);
    // The same 32-bit words, now read with their alpha byte.
    picture.reinterpretAsFormat(QImage::Format_ARGB32);
    const QRgb matte = background | 0xFF000000u;
    // The fully clear pixel is computed once for the common plain-background case.
    const QRgb clear = uncomposite(matte, background, 0);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* cover = reinterpret_cast<const QRgb*>(covered.constScanLine(y));
        auto* pixels = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // Sub-pixel smoothing covers the channels unevenly: the most covered one counts.
            const int coverageAlpha = std::max({qRed(cover[x]), qGreen(cover[x]), qBlue(cover[x])});
            const QRgb opaque = pixels[x] | 0xFF000000u;
            // Most pixels are plain background or fully covered ink: no arithmetic for them.
            if (coverageAlpha == 0 && opaque == matte)
                pixels[x] = clear;
            else if (coverageAlpha == 255)
                pixels[x] = opaque;
            else
                pixels[x] = uncomposite(opaque, background, std::max(coverageAlpha, leastAlpha(opaque, background)));
        }
    }
}

QImage transparentPicture(const QImage& opaque, const QImage& coverage, QRgb background)
{
    QImage result = opaque.convertToFormat(QImage::Format_RGB32);
    // A failed conversion comes back as the null image unchanged.
    if (result.isNull())
        return result;
    // Gives result its own pixels before makeTransparent rewrites them in place, so `opaque` is
    // left as it was.
    result.detach();
    makeTransparent(result, coverage, background);
    return result;
}
