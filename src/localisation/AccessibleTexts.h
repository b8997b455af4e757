#pragma once
// Names that screen readers and other accessibility clients read for controls
// whose caption or tooltip does not name them; joined to the caption of the
// group that holds the control.

#include "localisation/LangText.h"

namespace lt {

inline constexpr LangText ColorListName{{"color list", "список цветов"}};
inline constexpr LangText HexadecimalName{{"hexadecimal", "шестнадцатеричное"}};
inline constexpr LangText DecimalName{{"decimal", "десятичное"}};

}  // namespace lt
