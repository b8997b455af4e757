#pragma once
// The menu image list: 16 x 16 pictures by index, shared by the menus, the
// buttons that show a menu command's picture and the preview's indicator.

#include <QIcon>
#include <QPixmap>

inline constexpr int MenuImageSize = 16;
// Index 0 stands for "no", index 1 for "yes".
QPixmap MenuImage(int index);
// The picture as an icon for a menu item or a button. It is drawn the first
// time the icon is: a window's menus hold many pictures and none of them shows
// before a menu opens.
QIcon MenuIcon(int index);
