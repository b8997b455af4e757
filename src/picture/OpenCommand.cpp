#include "picture/OpenCommand.h"

#include "kit/DialogInWorkArea.h"

#include "kit/NameOnlyFileIcons.h"
#include "localisation/CommonDialogs.h"
#include "localisation/VornLanguageEx.h"
#include "viewers/uTexting.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGridLayout>

#include <utility>
#include <QCompleter>
#include <QFileDialog>

void prepareOpenDialog(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setSizeGripEnabled(true);
    decideFileIconsByName(dialog);
    // "Open as read-only", shown checked under the file type: the viewer
    // only ever reads the file it shows.
    auto* readOnly = new QCheckBox(&dialog);
    readOnly->setObjectName(QString::fromLatin1(ReadOnlyCheckBoxName));
    readOnly->setChecked(true);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(readOnly, grid->rowCount(), 1, 1, 1);
    LocalizeOnShow(dialog, [&dialog] { LocalizeFileDialog(dialog, lt::OpenFiles); });
    KeepDialogInWorkArea(dialog);
}

void setOpenDialogRunTexts(QFileDialog& dialog)
{
    dialog.setWindowTitle(lt::OpenDialogTitle());
    dialog.setNameFilter(lt::OpenDialogFileType() + QStringLiteral(" (*.glm)"));
}

OpenCommand::OpenCommand(QWidget* owner)
    : OpenCommand(owner, {})
{
}

OpenCommand::OpenCommand(QWidget* owner, ChooseFile chooseFile)
    : m_owner(owner)
    , m_chooseFile(std::move(chooseFile))
{
}

OpenCommand::~OpenCommand() = default;

QFileDialog& OpenCommand::dialog()
{
    // Made at the first use rather than at start-up: a file dialog starts
    // reading its folder as soon as it exists.
    if (!m_dialog) {
        m_dialog = std::make_unique<QFileDialog>(m_owner);
        m_dialog->setObjectName(QStringLiteral("dlgOpen"));
        prepareOpenDialog(*m_dialog);
    }
    return *m_dialog;
}

void OpenCommand::offerFile(const QString& path)
{
    // Kept until the next run: the dialog is not made for a save the user may
    // never follow with an Open.
    if (!path.isEmpty())
        m_offered = path;
}

QString OpenCommand::runDialog()
{
    QFileDialog& open = dialog();
    if (!m_offered.isEmpty())
        open.selectFile(std::exchange(m_offered, QString()));
    setOpenDialogRunTexts(open);
    const bool accepted = open.exec() == QDialog::Accepted;
    // A name typed until its completion list showed and taken with Enter
    // leaves that list on the screen; it would go on taking the keys for the
    // hidden dialog, and an Esc meant for it would reach the main window.
    for (QCompleter* completer : open.findChildren<QCompleter*>())
        if (QAbstractItemView* list = completer->popup(); list && list->isVisible())
            list->hide();
    if (!accepted || open.selectedFiles().isEmpty())
        return {};
    const QString chosen = open.selectedFiles().constFirst();
    // The next run opens in the same folder with this file offered.
    open.selectFile(chosen);
    return chosen;
}

QString OpenCommand::chooseFile() { return m_chooseFile ? m_chooseFile() : runDialog(); }

bool OpenCommand::run(TfrmText& viewer)
{
    const QString path = chooseFile();
    if (path.isEmpty())
        return false;
    viewer.LoadParameterText(path);
    viewer.ApplyViewerLanguage();
    return true;
}
