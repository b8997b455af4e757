#pragma once
// Work that the first sight of a window does not need waits until the window
// has been drawn once: it runs from the event loop right after that paint.

#include <QWidget>

#include <functional>

// Runs `work` once, after `window` is first painted; never if the window is
// gone before that.
void AfterFirstPaint(QWidget* window, std::function<void()> work);
