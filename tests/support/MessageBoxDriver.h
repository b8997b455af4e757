#pragma once
// Drives the modal message box from inside its own loop: a timer waits for the
// box to be shown, lets the test look at it, then presses a button (or a key)
// so the call that blocked returns.

#include "kit/VornMessageWindow.h"

#include <functional>

// What the test does to the shown box: look at it, then end it.
using BoxAction = std::function<void(TfrmVornMsg& box)>;

// Runs `action` on the next message box that is shown (checked every few
// milliseconds); gives up after a few seconds and closes any box left.
void onNextMessageBox(BoxAction action);

// The shown message box, or null.
TfrmVornMsg* shownMessageBox();

// Presses a button of the box with the mouse.
void clickBoxButton(TfrmVornMsg& box, const char* buttonName);
