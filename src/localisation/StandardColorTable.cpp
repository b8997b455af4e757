/*
 * Maps colours to rows of the 17-entry colour table and back to their names. The lookup scans the
 * named rows only and falls back to the custom row, so any colour without a name gets the custom
 * entry's name.
 */
#include "localisation/StandardColorTable.h"

#include "localisation/VornLanguageEx.h"

// Values keep red in the lowest byte (0x0000FF is Red, 0xFF0000 Blue), and each row's position
// equals its ColorNames index.
constexpr std::array<StandardColorEntry, 17> StandardColorTable{{
    {CustomColorValue, lt::ColorNames[0]},
    {0x000000, lt::ColorNames[1]},   // Black
    {0x000080, lt::ColorNames[2]},   // Maroon
    {0x008000, lt::ColorNames[3]},   // Green
    {0x008080, lt::ColorNames[4]},   // Olive
    {0x800000, lt::ColorNames[5]},   // Navy
    {0x800080, lt::ColorNames[6]},   // Purple
    {0x808000, lt::ColorNames[7]},   // Teal
    {0x808080, lt::ColorNames[8]},   // Gray
    {0xC0C0C0, lt::ColorNames[9]},   // Silver
    {0x0000FF, lt::ColorNames[10]},  // Red
    {0x00FF00, lt::ColorNames[11]},  // Lime
    {0x00FFFF, lt::ColorNames[12]},  // Yellow
    {0xFF0000, lt::ColorNames[13]},  // Blue
    {0xFF00FF, lt::ColorNames[14]},  // Fuchsia
    {0xFFFF00, lt::ColorNames[15]},  // Aqua
    {0xFFFFFF, lt::ColorNames[16]},  // White
}};

int standardColorIndex(Color color)
{
    // Starting at 1 skips the custom row, so CustomColorValue itself yields index 0 by the
    // fallback.
    for (std::size_t i = 1; i < StandardColorTable.size(); ++i)
        if (StandardColorTable[i].value == color)
            return int(i);
    return CustomColorIndex;
}

QString colorName(Color color, LanguageIndex language)
{
    // standardColorIndex only returns 0..16, so the subscript stays in range.
    return StandardColorTable[std::size_t(standardColorIndex(color))].name.in(language);
}
