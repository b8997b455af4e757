#pragma once
// Fonts, colours and cursors shared by the main window's controls.

#include "kit/KitLook.h"
#include "picture/ColorConversion.h"

#include <QColor>
#include <QFont>

class QWidget;

// The pale yellow of tooltip windows, behind the lists of the main window.
inline const QColor InfoBackground{0xFF, 0xFF, 0xE1};

// Sets a solid background behind a control.
void setBackgroundColor(QWidget* widget, const QColor& color);

// Controls that react to a click show the hand.
void setClickCursor(QWidget* widget);

