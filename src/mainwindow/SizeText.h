#pragma once
// Reading the font size edit: a whole number of decimal digits from 0 to 255.
// Leading zeros are allowed ("007" is 7); signs, blanks, letters and numbers
// above 255 are not sizes.

#include <QString>
#include <optional>

std::optional<int> sizeFromText(const QString& text);
