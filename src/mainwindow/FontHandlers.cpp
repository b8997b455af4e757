// The main window's handlers of the font controls: name, size, style,
// alignment and character set.

#include "mainwindow/uGlimmerset.h"

#include "mainwindow/FlagGuard.h"
#include "mainwindow/FontControls.h"
#include "mainwindow/FontNameBox.h"
#include "mainwindow/SizeEdit.h"
#include "mainwindow/SizeText.h"
#include "mainwindow/WarningBeep.h"
#include "picture/uViewing.h"

#include <QComboBox>
#include <QPlainTextEdit>

// Applies the chosen font name to the parameters and the preview. The work sits in an inner block,
// so the guard on Updating ends before finishEditing(true) is called.
void TfrmGlm::cmbFontNameChange()
{
    if (ignoresEvents())
        return;
    {
        FlagGuard updating(Updating);
        FontNameBox* list = font->cmbFontName;
        const int chosen = list->currentIndex();
        // The index is read before mnInitialClick and set again after it, so the user's pick stays
        // selected whatever that call does to the list.
        if (inPlaceholder()) {
            mnInitialClick();
            list->setCurrentIndex(chosen);
        }
        // With no entry selected nothing is applied, and returning here also skips finishEditing.
        if (list->currentIndex() < 0)
            return;
        m_params.FontName = list->currentText();
        applyFontToPreview();
        refreshPreview();
    }
    finishEditing(true);
}

void TfrmGlm::mnFontsClick()
{
    if (!FontsViewer)
        return;
    const int chosen = FontsViewer(font->cmbFontName->currentIndex());
    // FontsViewer is given the current index and answers with an index. Any answer outside the
    // list, such as -1 or 40 in a list of 40 names, leaves the list unchanged.
    if (chosen < 0 || chosen >= font->cmbFontName->count())
        return;
    font->cmbFontName->setCurrentIndex(chosen);
    // The handler is called directly, so a pick from the viewer takes the same path as a choice
    // made in the list.
    cmbFontNameChange();
}

void TfrmGlm::EditChange()
{
    SizeEdit* edit = font->edSize;
    // An emptied edit keeps the size as it was.
    if (edit->text().isEmpty())
        return;
    if (ignoresEvents())
        return;
    {
        FlagGuard updating(Updating);
        // The typed text is saved across mnInitialClick and written back with the focus, so the
        // user goes on typing in the edit.
        if (inPlaceholder()) {
            const QString typed = edit->text();
            mnInitialClick();
            edit->setText(typed);
            edit->setFocus();
        }
        const std::optional<int> size = sizeFromText(edit->text());
        if (!size) {
            // A pasted text that is no size from 0 to 255 is not applied: the
            // edit shows the last applied size again.
            edit->setText(QString::number(edit->tag));
            // With tag 12 and a pasted "300", the edit was set back to "12". Returning here also
            // skips finishEditing.
            return;
        }
        // tag keeps the last size that passed sizeFromText: the edit falls back to it and the size
        // buttons step from it.
        edit->tag = *size;
        m_params.FontSize = *size;
        applyFontToPreview();
        refreshPreview();
    }
    finishEditing(false);
}

void TfrmGlm::btnSizeTopClick()
{
    SizeEdit* edit = font->edSize;
    // The buttons step tag by one between MinFontSize and MaxFontSize and beep at either end. Only
    // tag and the edit's text change here: 12 becomes 13 and the edit shows "13". m_params is not
    // written.
    if (edit->tag >= MaxFontSize) {
        WarningBeep();
        return;
    }
    edit->tag += 1;
    edit->setText(QString::number(edit->tag));
}

void TfrmGlm::btnSizeBottomClick()
{
    SizeEdit* edit = font->edSize;
    if (edit->tag <= MinFontSize) {
        WarningBeep();
        return;
    }
    edit->tag -= 1;
    edit->setText(QString::number(edit->tag));
}

void TfrmGlm::btnStyleClick()
{
    if (ignoresEvents())
        return;
    {
        FlagGuard updating(Updating);
        // The style is read from the buttons before mnInitialClick and pressed into them again
        // after it, so the clicked style survives that call.
        const int style = font->styleFromButtons();
        if (inPlaceholder()) {
            mnInitialClick();
            font->pressStyleButtons(style);
        }
        m_params.FontStyle = style;
        applyFontToPreview();
        refreshPreview();
    }
    finishEditing(true);
}

void TfrmGlm::btnAlignmentClick(int tag)
{
    if (ignoresEvents())
        return;
    {
        FlagGuard updating(Updating);
        if (inPlaceholder())
            mnInitialClick();
        // The button is pressed after any mnInitialClick, and tag is cast straight to
        // TextAlignment, so the button tags must match that type's values.
        font->pressAlignment(tag);
        m_params.Alignment = TextAlignment(tag);
        // Alignment goes straight to the preview label, not through applyFontToPreview. With no
        // view window, only the parameters change.
        if (TfrmView* view = viewWindow())
            view->lblViewing.setAlignment(m_params.Alignment);
        refreshPreview();
    }
    finishEditing(true);
}

void TfrmGlm::cmbCharsetChange()
{
    if (ignoresEvents())
        return;
    {
        FlagGuard updating(Updating);
        QComboBox* list = font->cmbCharset;
        const int chosen = list->currentIndex();
        if (inPlaceholder()) {
            mnInitialClick();
            list->setCurrentIndex(chosen);
        }
        // The memo needs no character set of its own: its text is Unicode and
        // shows every script already.
        m_params.FontCharset = font->charsetNumberAt(list->currentIndex());
        applyFontToPreview();
        refreshPreview();
    }
    finishEditing(true);
}
