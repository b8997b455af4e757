#pragma once
// Finds the GIF, JPEG and WebP encoders (FormatEncoders.h): built into the
// program, or else in the formats module, found from the executable's folder
// (PrivateParts.h) and loaded once, at the first picture that needs it.

#include "picture/encoders/FormatEncoders.h"

#include <string>
#include <vector>

// The places to look for the module, in order, for a program in this folder.
std::vector<std::string> FormatsModulePaths(const std::string& programFolder);

// The encoders. Raises EncodeError, saying why, when the module is missing
// or does not fit the program; every later call raises the same.
const FormatEncoders& formatEncoders();
