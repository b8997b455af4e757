// The commands of the main menu that are not editing: Open, Show parameters,
// the language, Saving settings, First Aid and About; and the memo's popup.

#include "mainwindow/uGlimmerset.h"

#include "app/GlimmersetApplication.h"
#include "app/uUnit.h"
#include "kit/MenuImages.h"
#include "kit/ShowAboutHook.h"
#include "kit/VornMessages.h"
#include "localisation/LanguageState.h"
#include "localisation/VornLanguageEx.h"
#include "mainwindow/EditCommands.h"
#include "picture/SaveCommand.h"
#include "picture/uViewing.h"
#include "viewers/uTexting.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <exception>

// 1 while window settings are saved, 0 otherwise; used as the menu icon index.
int TfrmGlm::SettingsPicture() { return Settings().SaveWindowSettings ? 1 : 0; }

void TfrmGlm::LanguageClick(QAction* sender)
{
    // Any data other than Russian's counts as English.
    const LanguageIndex chosen = sender->data().toInt() == int(Russian) ? Russian : English;
    if (chosen == CurrentLanguage())
        return;
    setCurrentLanguage(chosen);
    // The dialog language is decided after the current language has changed.
    setDialogLanguage(DecideDialogLanguage());
    // The windows take the new language even when the settings file cannot
    // keep it; the failure is reported after.
    std::exception_ptr failure;
    try {
        WriteLanguageSetting(chosen);
    } catch (...) {
        // The failure is held so that the windows still take the new language before it is
        // reported.
        failure = std::current_exception();
    }
    ApplyMainWindowLanguage();
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            reportUnhandledError(error, this);
        }
    }
}

void TfrmGlm::mnSettingsClick()
{
    // The setting is toggled first, then the icon and hint are updated to match it.
    Settings().SaveWindowSettings = !Settings().SaveWindowSettings;
    mnSettings->setIcon(MenuIcon(SettingsPicture()));
    setSettingsHint();
}

void TfrmGlm::mnFirstAidClick() { ShowMessageBoxOver(this, lt::FirstAidMessage(), MessageInformation, false); }

void TfrmGlm::mnAboutClick() { ShowAboutHook(); }

bool TfrmGlm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Memo->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a right-button release on the memo's viewport opens the popup; every event still
        // goes on to KitWindow's filter.
        if (mouse->button() == Qt::RightButton)
            MemoMouseUp(mouse->globalPosition().toPoint());
    }
    return KitWindow::eventFilter(watched, event);
}

void TfrmGlm::MemoMouseUp(const QPoint& globalPosition)
{
    m_edit->update();
    // The popup opens only when at least one of its four items is enabled after m_edit->update();
    // otherwise a right click shows nothing.
    for (QAction* item : {pmCopy, pmPaste, pmDelete, pmSelect}) {
        if (item->isEnabled()) {
            pmMemo->popup(globalPosition);
            return;
        }
    }
}

void TfrmGlm::mnTransparentClick(bool checked)
{
    if (ignoresEvents())
        return;
    // Parameters applied while in the placeholder state start from the initial ones.
    if (inPlaceholder())
        mnInitialClick();
    m_params.Transparent = checked;
    if (TfrmView* view = viewWindow())
        view->setTransparent(checked);
    // The picture Save would write has changed.
    mnSave->setEnabled(!m_params.Text.isEmpty());
}

void TfrmGlm::mnHighDensityClick(bool checked) { m_save->setHighDensity(checked); }
