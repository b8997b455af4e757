#pragma once
// Where the view window opens: its stored place when both its position and its
// size are stored, otherwise the top-left corner of the screen with the room
// the main window leaves.

#include "app/uData.h"

#include <QRect>
#include <QSize>

inline constexpr QSize ViewDesignSize{575, 366};
inline constexpr QSize ViewMinimumSize{123, 88};

QRect viewWindowRect(const QRect& workArea, QSize mainWindowSize, const WindowPlaces& stored);
