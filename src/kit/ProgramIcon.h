#pragma once
// The program's icon, one picture of its own: every window shows it in its
// title bar, the About window and the splash draw it large.

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <array>

inline constexpr char ProgramIconPath[] = ":/icons/glimmerset.svg";
// The sides the window system gets the icon in; title bars, task bars and
// window switchers take the one that fits and scale it.
inline constexpr std::array<int, 4> ProgramIconSides{16, 32, 64, 128};

// Starts drawing the icon at every side of ProgramIconSides on a thread of its
// own, so that the drawing is done while the first windows are built. Call it
// once the application object exists (the first thread that makes a toolkit
// object is taken for the main one); the functions below wait for it, and
// draw on the spot when it was never started.
void StartDrawingProgramIcon();

// The icon at each of ProgramIconSides, ready drawn: showing a window does not
// draw it again.
QIcon ProgramIcon();
// The icon drawn at a side in pixels; transparent around the picture.
QPixmap ProgramIconPixmap(int side);
// The drawing itself, on any thread.
QImage DrawProgramIcon(int side);
