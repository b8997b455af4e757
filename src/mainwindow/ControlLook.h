#pragma once
// Fonts, colours and cursors shared by the main window's controls.

#include "picture/TextImageParams.h"

#include <QColor>
#include <QFont>

class QWidget;

// The pale yellow of tooltip windows, behind the lists of the main window.
inline const QColor InfoBackground{0xFF, 0xFF, 0xE1};

QColor toQColor(Color color);

// A font of the given family with a character height in pixels.
QFont pixelFont(const QString& family, int pixels, bool bold = false, bool italic = false);

// Sets the colour a control draws its text in (labels, buttons, lists, edits).
void setTextColor(QWidget* widget, const QColor& color);

// Sets a solid background behind a control.
void setBackgroundColor(QWidget* widget, const QColor& color);

// Controls that react to a click show the hand.
void setClickCursor(QWidget* widget);

class QIcon;

// A picture of the main window's own, from resources/mainwindow/<name>.svg.
QIcon windowPicture(const QString& name);
