#pragma once
// The colour editors' one use of the colour dialog: run it modally from a
// starting colour and return the chosen colour, or nothing when cancelled.

#include "picture/TextImageParams.h"

#include <optional>

class QWidget;

std::optional<Color> runColorDialog(QWidget* parent, Color start);
