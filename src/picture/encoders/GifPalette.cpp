#include "picture/encoders/GifPalette.h"

#include "picture/encoders/EncoderInput.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::uint32_t EmptyKey = 0xFFFFFFFFu;  // no 24-bit colour has this value
constexpr std::uint32_t Unmapped = 0xFFFFFFFFu;

// The exact colours of a picture, each with a number: first its pixel count,
// later its palette index. Open addressing keyed by the 24-bit colour, so the
// count of a picture's few thousand colours stays in the processor's cache.
class ColorTable {
public:
    ColorTable() { allocate(1u << 10); }

    void add(std::uint32_t rgb, std::uint32_t count)
    {
        std::size_t slot = slotOf(rgb);
        if (m_keys[slot] == EmptyKey) {
            if ((m_size + 1) * 2 > m_keys.size()) {
                grow();
                slot = slotOf(rgb);
            }
            m_keys[slot] = rgb;
            ++m_size;
        }
        m_values[slot] += count;
    }

    // The number stored for a colour that is in the table.
    std::uint32_t valueOf(std::uint32_t rgb) const { return m_values[slotOf(rgb)]; }
    void setValue(std::uint32_t rgb, std::uint32_t value) { m_values[slotOf(rgb)] = value; }

    std::size_t size() const { return m_size; }
    std::size_t capacity() const { return m_keys.size(); }
    std::uint32_t keyAt(std::size_t slot) const { return m_keys[slot]; }
    std::uint32_t& valueAt(std::size_t slot) { return m_values[slot]; }

private:
    // The slot holding the colour, or the empty slot where it belongs.
    std::size_t slotOf(std::uint32_t rgb) const
    {
        std::size_t slot = (rgb * 0x9E3779B1u) >> m_shift;
        while (m_keys[slot] != rgb && m_keys[slot] != EmptyKey)
            slot = (slot + 1) & (m_keys.size() - 1);
        return slot;
    }

    void allocate(std::size_t capacity)
    {
        m_keys.assign(capacity, EmptyKey);
        m_values.assign(capacity, 0);
        m_shift = 32;
        for (std::size_t c = capacity; c > 1; c >>= 1)
            --m_shift;
        m_size = 0;
    }

    void grow()
    {
        std::vector<std::uint32_t> keys = std::move(m_keys);
        std::vector<std::uint32_t> values = std::move(m_values);
        allocate(keys.size() * 2);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == EmptyKey)
                continue;
            const std::size_t slot = slotOf(keys[i]);
            m_keys[slot] = keys[i];
            m_values[slot] = values[i];
            ++m_size;
        }
    }

    std::vector<std::uint32_t> m_keys;
    std::vector<std::uint32_t> m_values;
    unsigned m_shift = 32;
    std::size_t m_size = 0;
};

struct ColorCount {
    std::uint32_t count;
    std::uint32_t rgb;
};

// More frequent first; among equals the lower colour value, so the palette
// never depends on the table's internal order.
bool ranksBefore(const ColorCount& a, const ColorCount& b)
{
    return a.count != b.count ? a.count > b.count : a.rgb < b.rgb;
}

// Counts every exact colour. Text pictures are mostly long runs of one
// colour, so a run is counted once instead of pixel by pixel.
void countColors(const QImage& image, ColorTable& table)
{
    const int width = image.width();
    const int height = image.height();
    std::uint32_t current = EmptyKey;
    std::uint32_t run = 0;
    for (int y = 0; y < height; ++y) {
        const QRgb* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgb = pixels[x] & 0xFFFFFFu;
            if (rgb == current) {
                ++run;
                continue;
            }
            if (run != 0)
                table.add(current, run);
            current = rgb;
            run = 1;
        }
    }
    table.add(current, run);
}

std::vector<QRgb> choosePalette(ColorTable& table, int maxColors)
{
    std::vector<ColorCount> colors;
    colors.reserve(table.size());
    for (std::size_t slot = 0; slot < table.capacity(); ++slot) {
        if (table.keyAt(slot) != EmptyKey)
            colors.push_back({table.valueAt(slot), table.keyAt(slot)});
    }
    if (colors.size() > std::size_t(maxColors)) {
        std::nth_element(colors.begin(), colors.begin() + maxColors, colors.end(), ranksBefore);
        colors.resize(std::size_t(maxColors));
    }
    std::sort(colors.begin(), colors.end(), ranksBefore);

    std::vector<QRgb> palette;
    palette.reserve(colors.size());
    for (const ColorCount& c : colors)
        palette.push_back(0xFF000000u | c.rgb);
    return palette;
}

// Replaces each colour's count by its palette index: its own entry for a
// palette colour, the nearest entry for every other one, each found once.
void assignIndices(ColorTable& table, const std::vector<QRgb>& palette)
{
    for (std::size_t slot = 0; slot < table.capacity(); ++slot)
        table.valueAt(slot) = Unmapped;
    for (std::size_t i = 0; i < palette.size(); ++i)
        table.setValue(palette[i] & 0xFFFFFFu, std::uint32_t(i));
    for (std::size_t slot = 0; slot < table.capacity(); ++slot) {
        if (table.keyAt(slot) != EmptyKey && table.valueAt(slot) == Unmapped)
            table.valueAt(slot) = std::uint32_t(nearestPaletteIndex(palette, table.keyAt(slot)));
    }
}

void mapPixels(const QImage& image, const ColorTable& table, std::vector<std::uint8_t>& indices)
{
    std::uint8_t* out = indices.data();
    std::uint32_t current = EmptyKey;
    std::uint8_t index = 0;
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        const QRgb* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgb = pixels[x] & 0xFFFFFFu;
            if (rgb != current) {
                current = rgb;
                index = static_cast<std::uint8_t>(table.valueOf(rgb));
            }
            *out++ = index;
        }
    }
}

}  // namespace

int nearestPaletteIndex(const std::vector<QRgb>& palette, QRgb color)
{
    const int r = qRed(color);
    const int g = qGreen(color);
    const int b = qBlue(color);
    int best = 0;
    int bestDistance = 3 * 256 * 256;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - r;
        const int dg = qGreen(palette[i]) - g;
        const int db = qBlue(palette[i]) - b;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = int(i);
            if (distance == 0)
                break;
        }
    }
    return best;
}

PalettedPicture reduceToPalette(const QImage& picture, int maxColors)
{
    const QImage image = encoderInput(picture);

    ColorTable table;
    countColors(image, table);

    PalettedPicture result;
    result.width = image.width();
    result.height = image.height();
    result.palette = choosePalette(table, std::clamp(maxColors, 1, MaxGifColors));
    assignIndices(table, result.palette);
    result.indices.resize(std::size_t(result.width) * std::size_t(result.height));
    mapPixels(image, table, result.indices);
    return result;
}
