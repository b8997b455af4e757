// GIF colour reduction: the palette is the most frequent exact colours (equal
// counts in increasing colour order), every other colour takes its nearest
// palette colour, the more frequent one on a tie. The files are checked
// against a plain brute-force statement of that rule, read back by Qt.

#include "EncoderFixtures.h"

#include "picture/encoders/GifEncoder.h"
#include "picture/encoders/GifPalette.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

struct Ranked {
    QRgb rgb;
    qint64 count;
};

// The palette the rule asks for, by counting every pixel.
std::vector<QRgb> rankedPalette(const QImage& source)
{
    std::map<QRgb, qint64> histogram;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            ++histogram[source.pixel(x, y) & 0xFFFFFF];
    std::vector<Ranked> ranked;
    for (const auto& [rgb, count] : histogram)
        ranked.push_back({rgb, count});
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.count > b.count; });
    std::vector<QRgb> palette;
    for (std::size_t i = 0; i < ranked.size() && i < 256; ++i)
        palette.push_back(ranked[i].rgb);
    return palette;
}

QRgb nearestOf(const std::vector<QRgb>& palette, QRgb c)
{
    QRgb best = palette.front();
    long bestDistance = -1;
    for (QRgb p : palette) {
        const long dr = qRed(p) - qRed(c), dg = qGreen(p) - qGreen(c), db = qBlue(p) - qBlue(c);
        const long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

// The picture a GIF of the source must decode to.
QImage expectedGifPicture(const QImage& source)
{
    const std::vector<QRgb> palette = rankedPalette(source);
    return pixelPicture(source.width(), source.height(),
                        [&](int x, int y) { return nearestOf(palette, source.pixel(x, y) & 0xFFFFFF); });
}

// The colours in reading order; the last row is filled up with `filler`.
QImage fromColourList(const std::vector<QRgb>& colours, int width, QRgb filler = 0xFFFFFF)
{
    const int height = int((colours.size() + std::size_t(width) - 1) / std::size_t(width));
    return pixelPicture(width, height, [&](int x, int y) {
        const std::size_t i = std::size_t(y) * std::size_t(width) + std::size_t(x);
        return i < colours.size() ? colours[i] : filler;
    });
}

// 256 colours seen twice or more, and 41 seen once which the palette must
// drop: 554 pixels, two rows of 277. Colour 0x18 08 80 is seen three times, so the
// one-off colour exactly between it and 0x08 08 80 must take it rather than
// the lower colour value.
QImage crowdedPicture()
{
    std::vector<QRgb> colours;
    for (int i = 0; i < 256; ++i) {
        const QRgb main = qRgb(16 * (i % 16) + 8, 16 * (i / 16) + 8, 128) & 0xFFFFFF;
        colours.insert(colours.end(), {main, main});
    }
    colours.push_back(0x180880);
    colours.push_back(0x100880);  // the tie
    for (int i = 0; i < 40; ++i)
        colours.push_back(qRgb((i * 37) % 256, (i * 91 + 3) % 256, (i * 53 + 1) % 256) & 0xFFFFFF);
    return fromColourList(colours, 277);
}

TEST(GifPalette, RanksColoursByCountThenByColourValue)
{
    // 0x000010 five times, 0x0000FF and 0x00FF00 three times each, white once.
    const std::vector<QRgb> colours{0x00FF00, 0x000010, 0xFFFFFF, 0x0000FF, 0x000010, 0x00FF00, 0x000010,
                                    0x0000FF, 0x000010, 0x00FF00, 0x0000FF, 0x000010};
    const PalettedPicture paletted = reduceToPalette(fromColourList(colours, 6));
    const std::vector<QRgb> expected{0xFF000010, 0xFF0000FF, 0xFF00FF00, 0xFFFFFFFF};
    EXPECT_EQ(paletted.palette, expected);
    ASSERT_EQ(paletted.indices.size(), colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i)
        EXPECT_EQ(paletted.palette[paletted.indices[i]], 0xFF000000u | colours[i]) << i;
}

TEST(GifPalette, EqualCountsBeyond256KeepTheLowestColourValues)
{
    // 257 colours once each: the highest colour value, 0x0001FF, is the one
    // dropped, and it takes its nearest neighbour, the last entry 0x0000FF.
    std::vector<QRgb> colours;
    for (int i = 0; i < 256; ++i)
        colours.push_back(QRgb(255 - i));
    colours.insert(colours.begin() + 100, 0x0001FF);
    const PalettedPicture paletted = reduceToPalette(fromColourList(colours, 257));
    ASSERT_EQ(paletted.palette.size(), 256u);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(paletted.palette[std::size_t(i)], 0xFF000000u | QRgb(i));
    EXPECT_EQ(paletted.indices[100], 255);
}

TEST(GifPalette, NearestColourPrefersTheEarlierEntryOnATie)
{
    const std::vector<QRgb> palette{0xFF200000, 0xFF000000, 0xFF100010};
    EXPECT_EQ(nearestPaletteIndex(palette, 0xFF100000), 0);  // 0x10 from both the first two
    EXPECT_EQ(nearestPaletteIndex(palette, 0xFF000000), 1);
    EXPECT_EQ(nearestPaletteIndex(palette, 0xFF10000C), 2);
    EXPECT_EQ(nearestPaletteIndex(palette, 0xFF0A0000), 1);
}

TEST(GifPalette, ManyColoursMapEachPixelToItsNearestPaletteColour)
{
    const QImage crowded = crowdedPicture();
    const QImage shadowed = renderedText(QStringLiteral("Glimmer"), 48, 5, 0x0000FF);
    ASSERT_GT(distinctColours(crowded), 256);
    ASSERT_GT(distinctColours(shadowed), 256);  // antialiased text over a red shadow

    for (const QImage& source : {crowded, shadowed}) {
        const PalettedPicture paletted = reduceToPalette(source);
        std::vector<QRgb> expectedPalette;
        for (QRgb c : rankedPalette(source))
            expectedPalette.push_back(0xFF000000u | c);
        EXPECT_EQ(paletted.palette, expectedPalette);

        const QImage decoded = decodeWithQt(encode(writeGif, source), "GIF");
        EXPECT_EQ(differingPixels(decoded, expectedGifPicture(source)), 0);
    }

    // The tie, stated outright: position 513 holds 0x100880.
    ASSERT_EQ(crowded.size(), QSize(277, 2));
    const QImage decoded = decodeWithQt(encode(writeGif, crowded), "GIF");
    ASSERT_EQ(crowded.pixel(513 - 277, 1) & 0xFFFFFF, 0x100880u);
    EXPECT_EQ(decoded.pixel(513 - 277, 1) & 0xFFFFFF, 0x180880u);
}

}  // namespace
