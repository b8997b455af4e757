#pragma once
// The program's icon, one picture of its own: every window shows it in its
// title bar, the About window and the splash draw it large.

#include <QIcon>
#include <QPixmap>

inline constexpr char ProgramIconPath[] = ":/icons/glimmerset.svg";

QIcon ProgramIcon();
// The icon drawn at a side in pixels; transparent around the picture.
QPixmap ProgramIconPixmap(int side);
