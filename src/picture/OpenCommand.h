#pragma once
// The Open command: the user picks a parameter file and the text viewer shows
// it. The file is a record for the user; nothing is read back into the picture.

#include <QString>

#include <functional>
#include <memory>

class QFileDialog;
class QWidget;
class TfrmText;

// Sets up the open dialog once: the toolkit's own dialog (so the program can
// put its texts on it), an existing file in an existing folder, resizable,
// its texts in the dialog language each time it shows.
void prepareOpenDialog(QFileDialog& dialog);
// What every run sets anew: the title and the one-entry filter in the
// interface language.
void setOpenDialogRunTexts(QFileDialog& dialog);

class OpenCommand {
public:
    // Runs the dialog and returns the chosen path, empty when cancelled. The
    // program's own is the dialog below; tests put a scripted one in its place.
    using ChooseFile = std::function<QString()>;

    // The open dialog is made over `owner` at the first run and kept for the
    // command's life, so each run offers the file chosen last.
    explicit OpenCommand(QWidget* owner);
    OpenCommand(QWidget* owner, ChooseFile chooseFile);
    ~OpenCommand();

    QFileDialog& dialog();

    // The next run opens in this file's folder with the file offered: the
    // parameter file a save just wrote is the one a user looks for next.
    void offerFile(const QString& path);

    // Runs the dialog (or the scripted chooser): the chosen path, empty when
    // cancelled. Load parameters picks its file here too, so both commands
    // offer the file chosen or saved last.
    QString chooseFile();

    // Runs the flow. True when a file was chosen and is shown in the viewer;
    // false when the user cancelled (nothing changes). A file that cannot be
    // read raises an error and the viewer keeps what it showed.
    bool run(TfrmText& viewer);

private:
    QString runDialog();

    QWidget* m_owner = nullptr;
    std::unique_ptr<QFileDialog> m_dialog;
    ChooseFile m_chooseFile;
    QString m_offered;  // the file the next run offers, set by offerFile
};
