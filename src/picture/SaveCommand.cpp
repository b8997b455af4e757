/*
 * Connects the Save command's replaceable steps to the program's windows and runs the save flow
 * through them. run gets a name from chooseFile, asks askExisting when that name already exists,
 * exports while the progress window is shown, and then reports any lost transparency. Between runs
 * the command keeps the chosen format and the last parameter file.
 */
#include "picture/SaveCommand.h"

#include "kit/VornFormProgress.h"
#include "kit/VornMessages.h"
#include "localisation/PictureWriteTexts.h"
#include "picture/PictureExport.h"
#include "localisation/VornLanguageEx.h"
#include "localisation/VornUnitEx.h"
#include "picture/SavePictureDialog.h"
#include "picture/uViewing.h"
#include "viewers/uHelp.h"

#include <QFileInfo>

namespace {

// The progress window of the Save command: title only, the main window disabled.
class SaveProgressWindow : public SaveProgress {
public:
    explicit SaveProgressWindow(QWidget* owner)
        : m_scope(owner, 9, 0, false, lt::FormationCaption() + QChar(u'\r') + lt::ProgressPleaseWait(), 10)
    {
    }

private:
    ProgressScope m_scope;
};

}  // namespace

SaveSteps saveStepsOver(QWidget* mainWindow)
{
    SaveSteps steps;
    steps.chooseFile = [mainWindow](ImageFormat& format) {
        return ExecuteSavePictureDialog(mainWindow, format, [mainWindow] { ShowHelpWindow(mainWindow); });
    };
    steps.askExisting = [mainWindow](const QString& existing) { return FileAlreadyExists(mainWindow, existing); };
    steps.showProgress = [mainWindow]() -> std::unique_ptr<SaveProgress> {
        return std::make_unique<SaveProgressWindow>(mainWindow);
    };
    steps.tell = [mainWindow](const QString& line) { ShowMessageBoxOver(mainWindow, line, MessageInformation, false); };
    return steps;
}

bool SaveCommand::run(TfrmView& view, const TextImageParams& params)
{
    // m_format is passed by reference, so the type shown last is kept even when the dialog is
    // cancelled.
    QString baseName = m_steps.chooseFile(m_format);
    if (baseName.isEmpty())
        return false;

    // The name is tested exactly as the dialog returned it: the export replaces
    // the files it derives from it without asking.
    if (QFileInfo::exists(baseName)) {
        switch (m_steps.askExisting(baseName)) {
        case FileExistsResult::Cancelled: return false;
        case FileExistsResult::Replace: break;
        // The unique name is not tested or asked about again; it goes straight to the export.
        case FileExistsResult::SaveWithDifferentName: baseName = UniqueFileName(baseName, QString::fromLatin1(CopyWord)); break;
        }
    }

    {
        // The inner block ends the progress window, and so re-enables the main window, before any
        // message is shown.
        const std::unique_ptr<SaveProgress> progress = m_steps.showProgress();
        // With high density on, the export also writes the picture at scale 2.
        const std::vector<int> alsoScales = m_highDensity ? std::vector<int>{2} : std::vector<int>{};
        m_lastParameterFile = view.exportPicture(params, baseName, m_format, alsoScales).parameters;
    }
    if (transparencyDropped(params, m_format) && m_steps.tell) {
        const ImageFormatInfo& info = imageFormatInfo(m_format);
        // The short name is a string_view, not a terminated string, so it is converted with its
        // explicit length.
        m_steps.tell(lt::TransparencyNotKept().arg(QString::fromLatin1(info.name.data(), qsizetype(info.name.size()))));
    }
    return true;
}
