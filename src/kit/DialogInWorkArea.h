#pragma once
// The toolkit's own dialogs (file, colour, print) place and size themselves;
// one that grows (the print dialog's "Options >>") or opens beside a window
// near the screen's edge could reach past the work area. Watched by this,
// such a dialog is kept inside the work area whenever it shows, moves or
// changes size, and never made larger than the work area.

class QDialog;
class QRect;

// The place and size a window of this outer rectangle takes inside the work area.
QRect FitIntoWorkArea(const QRect& workArea, const QRect& frame);

// Keeps the dialog inside the primary screen's work area for its life.
void KeepDialogInWorkArea(QDialog& dialog);
