#pragma once
// The program's own cursors under their numbers: a raised arrow for passive
// surfaces, a pointing hand for what takes a click, an animated wait cursor
// and animated move arrows. They are drawn from the program's pictures, each
// frame when it is first shown; the animated ones change frames on a timer.
// A number without a picture shows the toolkit's cursor of the same meaning.

#include "kit/CursorSteps.h"

#include <QCursor>

class QWidget;

// Puts the cursors in place; runs once before any window exists, later calls do nothing.
void InstallCursors();
// Drops them again at the end: every number shows the toolkit's cursor.
void RestoreCursors();
bool CursorsInstalled();
// Whether the number has a picture of the program's own.
bool HasProgramCursor(int number);

// The toolkit's cursor that a number stands in for.
Qt::CursorShape DefaultCursorShape(int number);
// The number's cursor as it shows now (an animated one in its current frame).
QCursor ProgramCursor(int number);
// One frame of a number's cursor: 0 for a still one.
QCursor ProgramCursorFrame(int number, int frame);

// The widget shows the number's cursor, animated ones with their frames,
// until another is set.
void SetProgramCursor(QWidget* widget, int number);
// The number last given to the widget, 0 for none.
int ProgramCursorOf(const QWidget* widget);

// The cursor of the whole application (over every window) while a drag
// lasts; ApplicationCursorDone gives the windows their own cursors back.
void SetApplicationCursor(int number);
void ApplicationCursorDone();
// The number the whole application shows, 0 for none.
int ApplicationCursorNumber();
