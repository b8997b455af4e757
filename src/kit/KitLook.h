#pragma once
// Fonts and text colours as the windows' designs give them.

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// A font of the given family with a character height in pixels.
QFont designFont(const QString& family, int pixels, bool bold = false, bool italic = false);

// Sets the colour a control draws its text in (labels, buttons, lists, edits),
// for the active and the inactive window; a disabled control keeps its grey.
void setTextColor(QWidget* widget, const QColor& color);
