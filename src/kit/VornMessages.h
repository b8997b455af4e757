#pragma once
// The kit's message box: every message, warning, question and confirmation of
// the program. A caller passes the text, the kind and whether the box stays on
// top of other windows; the box plays the kind's sound, shows its icon and
// buttons, sizes itself to the text and opens centred over the calling window
// or on the work area. Each call returns Confirmed.
//
// Reading the outcome: kinds 0, 1, 5, 6 and 8 ignore it; kinds 2, 3, 4 and 7
// take Confirmed as the answer yes; kind 9 reads three ways: Confirmed false
// is Cancel, Confirmed with NoChosen false is Yes, Confirmed with NoChosen is No.

#include "kit/VornMessageRules.h"
#include "kit/VornPlacement.h"

#include <QString>
#include <functional>

class QWidget;

// The kit-wide outcome of the last box: both are cleared when a box starts;
// Confirmed is set by the left and the middle button, NoChosen by the middle
// button (shown by kind 9 only). They stay readable until the next box starts.
bool Confirmed();
bool NoChosen();
// The kind of the box being shown, or of the last one.
int CurrentMessageKind();

// Centred on the work area.
bool ShowMessageBox(const QString& text, MessageKind kind, bool stayOnTop);
// Centred over the window's outer rectangle (on the work area when the window
// is null or smaller than the box).
bool ShowMessageBoxOver(const QWidget* window, const QString& text, MessageKind kind, bool stayOnTop);
// Centred over a rectangle given as left, top, height, width.
bool ShowMessageBoxAt(const OwnerRect& rect, const QString& text, MessageKind kind, bool stayOnTop);

// The exit question over the main window (kind 4, not on top); true when the
// user chose to exit.
bool ConfirmExit(const QWidget* mainWindow);
// The exit question as last asked, in the language it was asked in.
QString ExitText();

// A window's outer bounds as an owner rectangle.
OwnerRect OwnerRectOf(const QWidget* window);

// Where a box's sound goes. It plays the kind's beep or stored sound; tests
// put a recorder in its place. A sound that cannot be played is skipped.
std::function<void(MessageSound)>& MessageSoundSlot();
void PlayMessageSound(MessageSound sound);
