#pragma once
// The Save command's flow: the save dialog, the question about an existing
// file, the progress window around the export. The windows it shows are
// reached through replaceable steps, so the flow's decisions can be checked
// without opening them.

#include "kit/VornFileAlreadyExists.h"
#include "picture/ParameterFile.h"
#include "picture/TextImageParams.h"

#include <functional>
#include <memory>

class TfrmView;

// Held while the export runs; its end closes the progress window.
class SaveProgress {
public:
    virtual ~SaveProgress() = default;
};

struct SaveSteps {
    // Runs the save dialog; returns the chosen name (empty when cancelled) and
    // leaves in `format` the type the dialog showed last.
    std::function<QString(ImageFormat& format)> chooseFile;
    // Asks what to do with an existing file of this name.
    std::function<FileExistsResult(const QString& existing)> askExisting;
    // Shows the progress window (and disables the main window) until the result is destroyed.
    std::function<std::unique_ptr<SaveProgress>()> showProgress;
    // Tells the user one line about the finished save (a transparent picture
    // written in a format without transparency); none: nothing is told.
    std::function<void(const QString& line)> tell;
};

// The word of copy names: "Hello (Copy 1).gif".
inline constexpr const char* CopyWord = "Copy";

// The steps with the program's own windows, shown over the main window: the
// save dialog (its Help opens the help window), the file-exists dialog and the
// progress window with the "Formation / Please wait" title.
SaveSteps saveStepsOver(QWidget* mainWindow);

class SaveCommand {
public:
    explicit SaveCommand(SaveSteps steps) : m_steps(std::move(steps)) {}

    // The picture type, kept for the run; the next save dialog opens on it.
    ImageFormat format() const { return m_format; }
    // A loaded parameter file names its picture's type: the next dialog opens on it.
    void setFormat(ImageFormat format) { m_format = format; }
    // Whether Save also writes the picture twice as large (NAME@2x.EXT).
    bool highDensity() const { return m_highDensity; }
    void setHighDensity(bool on) { m_highDensity = on; }
    // The parameter file the last completed save wrote; empty before one.
    const QString& lastParameterFile() const { return m_lastParameterFile; }

    // Runs the flow. Returns true when the picture and its parameter file were
    // written, false when the user cancelled. Export errors pass on to the
    // caller after the progress window has closed.
    bool run(TfrmView& view, const TextImageParams& params);

private:
    SaveSteps m_steps;
    ImageFormat m_format = InitialImageFormat;
    bool m_highDensity = false;
    QString m_lastParameterFile;
};
