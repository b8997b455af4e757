#pragma once
// The save dialog of the Save command: the toolkit's own file dialog with the
// program's texts, the picture types, no default extension and no overwrite
// question of its own (the program asks its own), and a Help button.

#include "picture/TextImageParams.h"

#include <QFileDialog>
#include <QStringList>
#include <functional>

class QFont;
class QWidget;

// The save dialog's window. A name in a folder that does not exist is refused
// by the dialog itself: it says so in the dialog language and stays open.
class tVornSavePictureDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit tVornSavePictureDialog(QWidget* owner = nullptr);

    // The folder the chosen name lies in, when it does not exist; else empty.
    QString missingFolder() const;

public slots:
    void accept() override;
};

// The four type descriptions in ImageFormat order, each name padded with
// blanks by the font so the visible patterns line up.
QStringList savePictureTypeList(const QFont& font);

// Sets up a dialog as the Save command shows it: title and texts in the dialog
// language, the type list with `format` selected, a Help button that calls
// `help` while the dialog stays open, and icons decided by name only.
void prepareSavePictureDialog(QFileDialog& dialog, ImageFormat format, const std::function<void()>& help);

// The type the dialog shows now.
ImageFormat selectedPictureType(const QFileDialog& dialog);

// Runs the dialog modally. Returns the chosen path as typed (empty when
// cancelled); `format` takes the type the dialog showed last, also after a cancel.
QString ExecuteSavePictureDialog(QWidget* owner, ImageFormat& format, const std::function<void()>& help);
