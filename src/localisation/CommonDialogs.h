#pragma once
// Putting the program's texts on the toolkit's common dialogs, in
// DialogLanguage, control by control from the tables of DialogTexts.h.

#include "localisation/DialogTexts.h"

#include <functional>

class QColorDialog;
class QDialog;
class QFileDialog;
class QPrintDialog;
class QPushButton;

// The object name of the "Open as read-only" box the program adds to a file
// dialog (the toolkit's own dialog has none).
inline constexpr char ReadOnlyCheckBoxName[] = "chkReadOnly";

// Sets the OK, Cancel and Help buttons and the labels of a file dialog of the
// given kind, and the read-only box where the program added one. Controls the
// dialog does not have are skipped.
void LocalizeFileDialog(QFileDialog& dialog, int kind);

// The dialog's Help button, added to its button row when it has none yet.
QPushButton* fileDialogHelpButton(QFileDialog& dialog);

// The toolkit's colour and print dialogs are not the system's numbered
// templates: each text goes onto the button or label that does the same job,
// and a control the toolkit's dialog does not have (the colour dialog's
// "Define Custom Colors >>" and its two sample labels, the print dialog's
// Help button, printer status and comment) is skipped.
void LocalizeColorDialog(QColorDialog& dialog);
// The variant of the four controls that differ follows OsVersionCode.
void LocalizePrintDialog(QPrintDialog& dialog);

// The colour dialog's Help button, added to its button row when it has none yet.
QPushButton* colorDialogHelpButton(QColorDialog& dialog);

// Runs `localize` every time the dialog is shown, so a dialog kept for the
// run speaks the dialog language in effect at each use.
void LocalizeOnShow(QDialog& dialog, std::function<void()> localize);
