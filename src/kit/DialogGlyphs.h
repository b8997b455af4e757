#pragma once
// The pictures of the progress window and the file-exists dialog, drawn at run
// time: the two-state OK and Cancel button pictures (18 x 18), the warning
// sign beside the file-exists title and the stop button's sign (32 x 32).

#include <QPixmap>

inline constexpr int ButtonGlyphSide = 18;
inline constexpr int SignSide = 32;

QPixmap OkGlyph(bool enabled);
QPixmap CancelGlyph(bool enabled);
QPixmap WarningSign();
QPixmap StopSign();
