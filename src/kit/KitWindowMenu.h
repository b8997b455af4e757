#pragma once
// The trimmed window menu of the kit's windows. Each call acts on the title bar
// of the window's kit frame; a window without one is left as it is. The
// desktop here has no task-bar button menu of the program's own, so only the
// window's menu is trimmed.

#include "kit/VornUnitEx.h"

#include <QString>

class QWidget;

// Keep-size clear: Move, Close; keep-size set: Move, Size, Close; both then a
// separator and "&About...".
void TrimSystemMenu(QWidget* window, bool keepSize);
// The About windows' menu: Move, Close.
void TrimAboutWindowMenu(QWidget* window);
// The main window's menu: Move, Minimize, separator, Close, separator, "&About...".
void TrimMainWindowMenu(QWidget* window);
// Takes Close out of the window's menu; the close button goes with it, as a
// window without the Close command cannot be closed from its title bar.
void RemoveCloseCommand(QWidget* window);

// The item texts as the desktop's window menu shows them; "&About..." is
// English in both interface languages.
QString WindowMenuItemText(WindowMenuItem item);
