// The main window's Open and Show parameters commands and the print dialog the
// text viewer prints through.

#include "mainwindow/uGlimmerset.h"

#include "kit/DialogInWorkArea.h"

#include "app/GlimmersetApplication.h"
#include "localisation/CommonDialogs.h"
#include "picture/OpenCommand.h"
#include "viewers/uTexting.h"

#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>

void TfrmGlm::setOpenChooser(std::function<QString()> chooseFile)
{
    m_open = std::make_unique<OpenCommand>(this, std::move(chooseFile));
}

void TfrmGlm::mnOpenClick()
{
    TfrmText* viewer = textViewer();
    if (!viewer)
        return;
    // A file that cannot be read is reported here and the viewer keeps what
    // it showed; a cancel leaves the focus where it was.
    bool opened = false;
    if (!runReportingErrors(this, [&] { opened = m_open->run(*viewer); }) || !opened)
        return;
    // The viewer stays open beside the main window; the user goes on typing here.
    activateWindow();
    Memo->setFocus();
}

void TfrmGlm::mnParamsClick()
{
    TfrmText* viewer = textViewer();
    if (!viewer)
        return;
    if (viewer->holdsText())
        viewer->show();
    else
        mnOpenClick();
}

QPrinter* TfrmGlm::runPrintDialog()
{
    if (!m_printDialog) {
        m_printer = std::make_unique<QPrinter>();
        m_printDialog = std::make_unique<QPrintDialog>(m_printer.get(), this);
        m_printDialog->setObjectName(QStringLiteral("dlgPrint"));
        QPrintDialog* dialog = m_printDialog.get();
        LocalizeOnShow(*dialog, [dialog] { LocalizePrintDialog(*dialog); });
        KeepDialogInWorkArea(*dialog);
    }
    return m_printDialog->exec() == QDialog::Accepted ? m_printer.get() : nullptr;
}
