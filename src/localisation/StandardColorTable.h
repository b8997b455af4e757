#pragma once
// The 17 entries of every colour list: the custom entry and the 16 named
// colours, with their values and their names from the language tables.

#include "localisation/LangText.h"
#include "picture/TextImageParams.h"

#include <array>

struct StandardColorEntry {
    Color value;
    LangText name;
};

// The custom entry's value matches no colour the program produces.
inline constexpr Color CustomColorValue = 0xFFFFFFFE;
inline constexpr int CustomColorIndex = 0;

extern const std::array<StandardColorEntry, 17> StandardColorTable;

// Index 1..16 of the named colour equal to the colour, 0 (the custom entry)
// when none is.
int standardColorIndex(Color color);

// The colour's name as the colour lists show it and the parameter file
// writes it: the named colour's name, or the custom entry's name.
QString colorName(Color color, LanguageIndex language);
