// The main window's Save command, the exit question and the close query.

#include "mainwindow/uGlimmerset.h"

#include "app/GlimmersetApplication.h"
#include "kit/VornMessages.h"
#include "picture/OpenCommand.h"
#include "localisation/VornLanguageEx.h"
#include "picture/SaveCommand.h"
#include "picture/uViewing.h"

#include <QAction>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextDocument>

void TfrmGlm::setSaveSteps(SaveSteps steps) { m_save = std::make_unique<SaveCommand>(std::move(steps)); }

void TfrmGlm::mnSaveClick()
{
    if (!mnSave->isEnabled())
        return;
    runSaveFlow();
}

TfrmGlm::SaveOutcome TfrmGlm::runSaveFlow()
{
    TfrmView* view = viewWindow();
    if (!view)
        return SaveOutcome::Cancelled;
    bool saved = false;
    // Reported here, at the handler's boundary: the progress window has closed
    // and the main window works again; Save stays enabled and the picture
    // stays modified, so the user can retry, and a close query that asked for
    // the save keeps the program open.
    if (!runReportingErrors(this, [&] { saved = m_save->run(*view, m_params); }))
        return SaveOutcome::Failed;
    if (!saved)
        return SaveOutcome::Cancelled;
    mnSave->setEnabled(false);
    m_open->offerFile(m_save->lastParameterFile());
    Memo->setFocus();
    return SaveOutcome::Saved;
}

// A cancelled save dialog still lets the program close; an error keeps it open.
bool TfrmGlm::CloseQuery() { return SaveChangesQuery(true); }

bool TfrmGlm::SaveChangesQuery(bool cancelledSaveGoesOn)
{
    const TfrmView* view = viewWindow();
    if (!view || !view->PictureModified || Memo->document()->isEmpty())
        return true;
    ShowMessageBoxOver(this, lt::SaveChangesQuestion(), MessageSaveChanges, false);
    if (!Confirmed())
        return false;  // Cancel, or the box closed without a choice
    if (NoChosen())
        return true;
    // Yes: save even while the Save command is disabled.
    switch (runSaveFlow()) {
    case SaveOutcome::Saved: return true;
    case SaveOutcome::Cancelled: return cancelledSaveGoesOn;
    case SaveOutcome::Failed: return false;
    }
    return false;
}

void TfrmGlm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        if (ConfirmExit(this))
            close();
        return;
    }
    KitWindow::keyPressEvent(event);
}
