#pragma once
// Putting the program's texts on the toolkit's file dialogs, in DialogLanguage.

#include "localisation/DialogTexts.h"

class QFileDialog;
class QPushButton;

// Sets the OK, Cancel and Help buttons and the labels of a file dialog of the
// given kind. Controls the dialog does not have are skipped.
void LocalizeFileDialog(QFileDialog& dialog, int kind);

// The dialog's Help button, added to its button row when it has none yet.
QPushButton* fileDialogHelpButton(QFileDialog& dialog);
