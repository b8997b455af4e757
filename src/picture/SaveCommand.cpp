#include "picture/SaveCommand.h"

#include "localisation/VornUnitEx.h"
#include "picture/uViewing.h"

#include <QFileInfo>

bool SaveCommand::run(TfrmView& view, const TextImageParams& params)
{
    QString baseName = m_steps.chooseFile(m_format);
    if (baseName.isEmpty())
        return false;

    // The name is tested exactly as the dialog returned it: the export replaces
    // the files it derives from it without asking.
    if (QFileInfo::exists(baseName)) {
        switch (m_steps.askExisting(baseName)) {
        case ExistingFileChoice::Cancel: return false;
        case ExistingFileChoice::Replace: break;
        case ExistingFileChoice::SaveCopy: baseName = UniqueFileName(baseName, QString::fromLatin1(CopyWord)); break;
        }
    }

    const std::unique_ptr<SaveProgress> progress = m_steps.showProgress();
    view.exportPicture(params, baseName, m_format);
    return true;
}
