#pragma once
// Between the program's 0x00BBGGRR colours and the toolkit's.

#include "picture/TextImageParams.h"

#include <QColor>

inline QColor toQColor(Color color) { return QColor(redOf(color), greenOf(color), blueOf(color)); }
inline Color fromQColor(const QColor& color) { return composeColor(color.red(), color.green(), color.blue()); }
