#pragma once
// The pictures of the progress window and the file-exists dialog, drawn at run
// time: the warning sign beside the file-exists title and the stop button's
// sign (32 x 32).

#include <QPixmap>

inline constexpr int SignSide = 32;

QPixmap WarningSign();
QPixmap StopSign();
