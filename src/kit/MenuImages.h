#pragma once
// The menu image list: 16 x 16 pictures by index, shared by the menus, the
// buttons that show a menu command's picture and the preview's indicator.

#include <QPixmap>

inline constexpr int MenuImageSize = 16;
// Index 0 stands for "no", index 1 for "yes".
QPixmap MenuImage(int index);
