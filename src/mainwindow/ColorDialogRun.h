#pragma once
// The colour editors' one use of the colour dialog: run it modally from a
// starting colour and return the chosen colour, or nothing when cancelled.

#include "picture/TextImageParams.h"

#include <functional>
#include <optional>

class QColorDialog;
class QWidget;

// Sets up a colour dialog as the colour editors show it: the toolkit's own
// dialog with its texts in the dialog language each time it shows, and a
// Help button that calls `help` while the dialog stays open.
void prepareColorDialog(QColorDialog& dialog, const std::function<void()>& help);

// Opens the page about colour names in the interface language with the
// desktop's browser; a desktop without one reports nothing.
void OpenColorNamesPage();

std::optional<Color> runColorDialog(QWidget* parent, Color start);
