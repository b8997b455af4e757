// The transparent picture: its alpha rule (laid over the background colour it
// is the opaque picture within one step a channel), and how PNG, GIF and WebP
// keep it.

#include "EncoderFixtures.h"

#include "picture/LabelLook.h"
#include "picture/PictureRenderer.h"
#include "picture/encoders/GifEncoder.h"
#include "picture/encoders/GifTransparency.h"
#include "picture/encoders/PictureEncoder.h"
#include "picture/encoders/PixelAlpha.h"
#include "picture/encoders/PngEncoder.h"
#include "picture/encoders/WebpEncoder.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// qRgb gives full alpha, so the colour can be compared or composited as an opaque pixel.
QRgb rgbOf(Color c) { return qRgb(redOf(c), greenOf(c), blueOf(c)); }

int largestChannelGap(QRgb a, QRgb b)
{
    // Alpha is ignored. For example, (10, 20, 30) against (11, 18, 30) gives 2.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The largest channel difference between the transparent picture laid over
// a colour and an opaque picture.
int largestGapOver(const QImage& transparent, QRgb background, const QImage& opaque)
{
    // The loop runs over the opaque picture's size, so the transparent picture must be at least as
    // large; the design test checks that the sizes match first.
    int gap = 0;
    for (int y = 0; y < opaque.height(); ++y)
        for (int x = 0; x < opaque.width(); ++x)
            gap = std::max(gap, largestChannelGap(compositeOver(transparent.pixel(x, y), background), opaque.pixel(x, y)));
    return gap;
}

struct Design {
    const char* name;
    Color text;
    Color shadowColor;
    int shadowSize;
    ShadowPosition position;
    Color background;
    int points;
    int scale;
};

std::pair<LabelLook, TextBlock> lookOf(const Design& d)
{
    // Starts from initialParams and overrides only what a design varies. Transparent is always
    // set, and the opaque picture comes from the same look.
    TextImageParams params = initialParams();
    params.Text = QStringLiteral("Glimmer &set\r\nWg 0123");
    params.FontSize = d.points;
    params.FontColor = d.text;
    params.ShadowSize = d.shadowSize;
    params.ShadowPos = d.position;
    params.ShadowColor = d.shadowColor;
    params.BackgroundColor = d.background;
    params.Transparent = true;
    LabelLook look = lookFromParams(params, 96);
    TextBlock block(look.text, look.font);
    return {look, block};
}

QSize sizeOf(const LabelLook& look, const TextBlock& block)
{
    // The picture's size is the text block's extent enlarged for the shadow by its size and
    // position.
    return labelSizeFor(block.extent(), look.shadowSize, look.shadowPos);
}

QImage transparentOf(const Design& d)
{
    const auto [look, block] = lookOf(d);
    return renderPicture(look, block, sizeOf(look, block), d.scale);
}

QImage opaqueOf(const Design& d)
{
    const auto [look, block] = lookOf(d);
    // The last argument false asks the renderer for the opaque picture even though the look is
    // transparent; the third design test checks that this equals rendering with transparency off.
    return renderPicture(look, block, sizeOf(look, block), d.scale, false);
}

// The designs cover no shadow, a shadow in each of the four positions, text in the background's
// own colour, and scales 1, 2 and 4.
const Design Designs[] = {
    {"BlackOnWhite", 0x000000, 0x808000, 0, ShadowPosition::RightBottom, 0xFFFFFF, 22, 1},
    {"WhiteOnBlackWithShadow", 0xFFFFFF, 0x0000FF, 3, ShadowPosition::RightBottom, 0x000000, 30, 1},
    {"TealOnYellowLeftTopShadow", 0x808000, 0x800080, 5, ShadowPosition::LeftTop, 0x00FFFF, 14, 1},
    {"TextOnItsOwnColour", 0x336699, 0xFFFFFF, 2, ShadowPosition::RightTop, 0x336699, 40, 1},
    {"LargeWithShadowAtTwice", 0x1020F0, 0x00C000, 4, ShadowPosition::LeftBottom, 0xC0C0C0, 48, 2},
    {"SmallAtFourTimes", 0x000080, 0x808080, 1, ShadowPosition::RightBottom, 0xF0F0F0, 9, 4},
};

class TransparentDesign : public ::testing::TestWithParam<Design> {};

TEST_P(TransparentDesign, OverItsBackgroundIsTheOpaquePictureWithinOneStep)
{
    const Design& d = GetParam();
    const QImage transparent = transparentOf(d);
    const QImage opaque = opaqueOf(d);
    ASSERT_EQ(transparent.format(), QImage::Format_ARGB32);
    ASSERT_EQ(transparent.size(), opaque.size());
    // Laid over the background colour, every pixel must come within 1 in each channel of the
    // opaque rendering.
    EXPECT_LE(largestGapOver(transparent, rgbOf(d.background), opaque), 1);
}

TEST_P(TransparentDesign, OverAnotherColourOnlyTheInkShows)
{
    const Design& d = GetParam();
    const QImage transparent = transparentOf(d);
    // The text and its shadow are seen; the background box is gone: the
    // corner pixel (no ink there in any of the designs) takes the page colour.
    const QRgb page = qRgb(0x20, 0x80, 0x40);
    EXPECT_EQ(qAlpha(transparent.pixel(transparent.width() - 1, transparent.height() - 1)), 0);
    // A fully clear pixel composited over any colour yields exactly that colour.
    EXPECT_EQ(compositeOver(transparent.pixel(transparent.width() - 1, transparent.height() - 1), page), page);
    int solid = 0;
    int clear = 0;
    for (int y = 0; y < transparent.height(); ++y)
        for (int x = 0; x < transparent.width(); ++x) {
            solid += qAlpha(transparent.pixel(x, y)) == 255 ? 1 : 0;
            clear += qAlpha(transparent.pixel(x, y)) == 0 ? 1 : 0;
        }
    EXPECT_GT(solid, 0) << "the inside of the letters is fully covered";
    EXPECT_GT(clear, transparent.width() * transparent.height() / 3) << "most of the picture is background";
}

TEST_P(TransparentDesign, FormatsWithoutTransparencyGetTheOpaquePicture)
{
    const Design& d = GetParam();
    const auto [look, block] = lookOf(d);
    LabelLook opaqueLook = look;
    opaqueLook.transparent = false;
    const QImage plain = renderPicture(opaqueLook, block, sizeOf(look, block), d.scale);
    EXPECT_EQ(renderPicture(look, block, sizeOf(look, block), d.scale, false), plain);
    // The opaque picture has no alpha channel, so formats without transparency get plain RGB.
    EXPECT_EQ(plain.format(), QImage::Format_RGB32);
}

INSTANTIATE_TEST_SUITE_P(Designs, TransparentDesign, ::testing::ValuesIn(Designs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AlphaRule, EveryPixelComesBackOverItsBackgroundWithinOneStep)
{
    // A sweep over pixel and background colours, with the coverage alpha
    // anywhere from none to full: the least alpha is taken where the
    // coverage is too small for the pixel.
    const int steps[] = {0, 1, 2, 37, 127, 128, 200, 254, 255};
    int checked = 0;
    for (int p : steps)
        for (int b : steps)
            for (int coverage : {0, 1, 64, 128, 255}) {
                const QRgb opaque = qRgb(p, 255 - p, (p * 7) & 0xFF);
                const QRgb background = qRgb(b, (b * 3) & 0xFF, 255 - b);
                // Below leastAlpha the opaque colour cannot be rebuilt over the background, so the
                // coverage is raised to it.
                const int alpha = std::max(coverage, leastAlpha(opaque, background));
                const QRgb pixel = uncomposite(opaque, background, alpha);
                ASSERT_EQ(qAlpha(pixel), alpha);
                ASSERT_LE(largestChannelGap(compositeOver(pixel, background), opaque), 1)
                    << std::hex << opaque << " over " << background << " alpha " << std::dec << alpha;
                ++checked;
            }
    // 9 × 9 × 5 = 405 combinations, which shows that none was skipped.
    EXPECT_EQ(checked, 9 * 9 * 5);
}

TEST(AlphaRule, LeastAlphaIsTheShareOfTheWayTowardsBlackOrWhite)
{
    EXPECT_EQ(leastAlpha(qRgb(0, 0, 0), qRgb(255, 255, 255)), 255);
    EXPECT_EQ(leastAlpha(qRgb(255, 255, 255), qRgb(255, 255, 255)), 0);
    // Red moves 127 of the 255 steps from white towards 0, while green and blue match the
    // background.
    EXPECT_EQ(leastAlpha(qRgb(128, 255, 255), qRgb(255, 255, 255)), 127);  // 127 of 255 towards black
    // From black, 100 of 255 steps towards white gives 100.
    EXPECT_EQ(leastAlpha(qRgb(100, 100, 100), qRgb(0, 0, 0)), 100);
    EXPECT_EQ(leastAlpha(qRgb(150, 100, 100), qRgb(100, 100, 100)), 83);  // ceil(255 x 50 / 155)
    // A clear pixel keeps the background colour.
    EXPECT_EQ(uncomposite(qRgb(1, 2, 3), qRgb(9, 8, 7), 0), qRgba(9, 8, 7, 0));
}

// ---------------------------------------------------------------------------
// The formats

const Design Caption{"Caption", 0x0000C0, 0x808080, 2, ShadowPosition::RightBottom, 0xF0E0D0, 26, 1};

QByteArray encoded(ImageFormat format, const QImage& picture, QRgb matte)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The matte is passed to every format; the opaque PNG test passes 0.
    encodePicture(format, picture, buffer, matte);
    return bytes;
}

TEST(TransparentPng, IsRgbaWithExactlyTheDrawnPixels)
{
    const QImage picture = transparentOf(Caption);
    const QByteArray bytes = encoded(ImageFormat::Png, picture, rgbOf(Caption.background));
    // In a PNG file the colour type is byte 25: an 8-byte signature, the IHDR length and type,
    // width, height and bit depth come first.
    ASSERT_GT(bytes.size(), 26);
    EXPECT_EQ(quint8(bytes[25]), 6) << "colour type RGBA in the header chunk";
    const QImage decoded = QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(decoded.size(), picture.size());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 0)  // a clear pixel's colour is the reader's business
                ASSERT_EQ(decoded.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
            else
                ASSERT_EQ(qAlpha(decoded.pixel(x, y)), 0);
}

TEST(TransparentPng, AnOpaquePictureInAnAlphaFormatStaysRgb)
{
    const QImage opaque = opaqueOf(Caption);
    const QByteArray asIs = encoded(ImageFormat::Png, opaque, 0);
    // Colour type 2 is RGB without alpha. Converting the same opaque picture to ARGB32 must give
    // byte-identical output.
    EXPECT_EQ(quint8(asIs[25]), 2);
    EXPECT_EQ(encoded(ImageFormat::Png, opaque.convertToFormat(QImage::Format_ARGB32), 0), asIs);
}

TEST(TransparentWebp, DwebpDecodesExactlyTheDrawnPixels)
{
    const QImage picture = transparentOf(Caption);
    const QByteArray bytes = encoded(ImageFormat::Webp, picture, rgbOf(Caption.background));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("caption.webp")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const QString out = folder.filePath(QStringLiteral("caption.png"));
    QProcess dwebp;
    // Needs the dwebp tool on the path; it is given 30 seconds, and its error output is shown if
    // it fails.
    dwebp.start(QStringLiteral("dwebp"), {file.fileName(), QStringLiteral("-o"), out});
    ASSERT_TRUE(dwebp.waitForFinished(30000));
    ASSERT_EQ(dwebp.exitCode(), 0) << dwebp.readAllStandardError().toStdString();
    const QImage decoded = QImage(out).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(decoded.size(), picture.size());
    // QImage equality compares every pixel, clear ones included, which is stricter than the PNG
    // check.
    EXPECT_EQ(decoded, picture);
    // The library's own decoder agrees.
    EXPECT_EQ(decodeWebp(bytes).convertToFormat(QImage::Format_ARGB32), picture);
}

TEST(TransparentGif, KeepsCoveredPixelsBlendedAgainstTheMatteAndClearsTheRest)
{
    // Grey levels only once blended: few enough for the palette to keep them all.
    const Design greys{"Greys", 0x202020, 0x000000, 0, ShadowPosition::RightBottom, 0xE0E0E0, 26, 1};
    const QImage picture = transparentOf(greys);
    const QRgb matte = rgbOf(greys.background);
    const QByteArray bytes = encoded(ImageFormat::Gif, picture, matte);
    EXPECT_TRUE(bytes.startsWith("GIF89a"));
    const QImage decoded = QImage::fromData(bytes, "GIF").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(decoded.size(), picture.size());
    int kept = 0;
    int blended = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int alpha = qAlpha(picture.pixel(x, y));
            // A pixel below the threshold must decode as clear. A kept pixel must decode to
            // exactly its colour composited over the matte.
            if (!gifKeepsPixel(alpha)) {
                ASSERT_EQ(qAlpha(decoded.pixel(x, y)), 0) << x << "," << y;
                continue;
            }
            ++kept;
            blended += alpha < 255 ? 1 : 0;
            ASSERT_EQ(decoded.pixel(x, y), compositeOver(picture.pixel(x, y), matte)) << x << "," << y;
        }
    EXPECT_GT(kept, 0);
    EXPECT_GT(blended, 0) << "the smoothed edges are kept, blended against the matte";
}

TEST(TransparentGif, ThresholdKeepsAQuarterCoveredPixel)
{
    EXPECT_FALSE(gifKeepsPixel(0));
    EXPECT_FALSE(gifKeepsPixel(63));
    // 64 of 255 is about a quarter coverage.
    EXPECT_TRUE(gifKeepsPixel(64));
    EXPECT_TRUE(gifKeepsPixel(255));
    // One pixel of each kind: the clear one takes the last palette entry.
    QImage picture(3, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
    picture.setPixel(1, 0, qRgba(0, 0, 0, 63));
    picture.setPixel(2, 0, qRgba(0, 0, 0, 128));
    const TransparentPalettedPicture reduced = reduceWithTransparency(picture, qRgb(255, 255, 255));
    EXPECT_EQ(reduced.transparentIndex, int(reduced.paletted.palette.size()) - 1);
    EXPECT_EQ(reduced.paletted.indices[0], reduced.transparentIndex);
    EXPECT_EQ(reduced.paletted.indices[1], reduced.transparentIndex);
    // Black at alpha 128 over white gives 255 × (255 − 128) / 255 = 127 in each channel.
    EXPECT_EQ(reduced.paletted.palette[reduced.paletted.indices[2]], qRgb(127, 127, 127));
}

TEST(TransparentGif, ManyColoursLeaveRoomForTheClearEntry)
{
    // 300 colours in kept pixels and one clear pixel: 255 colours and the clear entry.
    QImage picture(301, 1, QImage::Format_ARGB32);
    for (int x = 0; x < 300; ++x)
        picture.setPixel(x, 0, qRgba(x % 256, x / 256 * 100, 50, 255));
    picture.setPixel(300, 0, qRgba(0, 0, 0, 0));
    const TransparentPalettedPicture reduced = reduceWithTransparency(picture, qRgb(1, 2, 3));
    EXPECT_EQ(reduced.paletted.palette.size(), 256u);
    // The kept colours are reduced to 255 entries, leaving index 255 for the clear entry.
    EXPECT_EQ(reduced.transparentIndex, 255);
    EXPECT_EQ(reduced.paletted.indices[300], 255);
}

}  // namespace
