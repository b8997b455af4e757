#pragma once
// Running a kit window modally: the rest of the application is blocked until
// the window is hidden or closed, and the caller then reads its outcome.

class QWidget;

void runModal(QWidget& window);
