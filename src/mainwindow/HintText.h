#pragma once
// Tooltip texts of the main window: a short part, shown in the tooltip window,
// and an optional long part after the first "|", shown on the preview
// window's status line. A text without a bar is both.

#include <QString>

class QWidget;

// The pieces tooltips are composed of; the same in both languages.
namespace hint {
inline constexpr char Lead[] = " ";
inline constexpr char Bar[] = "|";
inline constexpr char BlankBar[] = " |";
inline constexpr char Colon[] = ": ";
}

QString shortHint(const QString& hint);
QString longHint(const QString& hint);

// The whole tooltip text a control was given, or an empty text.
QString controlHint(const QWidget* widget);

// Gives a control its tooltip text: the short part becomes its tooltip, the
// whole text is kept for the status line, and the control's accessible name
// becomes its caption or, when it has none, the short part.
void setControlHint(QWidget* widget, const QString& hint, const QString& caption = QString());
