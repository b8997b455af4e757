// The main window's handlers of the three colour editors.

#include "mainwindow/uGlimmerset.h"

#include "localisation/StandardColorTable.h"
#include "mainwindow/ColorBox.h"
#include "mainwindow/FlagGuard.h"

#include <QPlainTextEdit>

namespace {
// The dialog's starting colour when the current colour is black or white.
constexpr Color CustomStartColor = 0x8080FF;
}

void TfrmGlm::SetColorEditor(ColorEditorKind kind, Color color) { colorEditor(kind)->setColor(color); }

void TfrmGlm::ColorFromScrollBars(ColorEditorKind kind)
{
    ColorEditor* editor = colorEditor(kind);
    const Color color = editor->colorFromScrollBars();
    colorField(kind) = color;
    editor->list->selectColor(color);
    editor->showValue(color);
}

void TfrmGlm::clbFG_ColorChange() { colorListChange(ColorEditorKind::Text); }
void TfrmGlm::clbBG_ColorChange() { colorListChange(ColorEditorKind::Background); }
void TfrmGlm::clbSW_ColorChange() { colorListChange(ColorEditorKind::Shadow); }
void TfrmGlm::scbFG_Change() { colorScrollChange(ColorEditorKind::Text); }
void TfrmGlm::scbBG_Change() { colorScrollChange(ColorEditorKind::Background); }
void TfrmGlm::scbSW_Change() { colorScrollChange(ColorEditorKind::Shadow); }

void TfrmGlm::colorListChange(ColorEditorKind kind)
{
    if (ignoresEvents())
        return;
    ColorEditor* editor = colorEditor(kind);
    const int index = editor->list->currentIndex();
    if (index < 0)
        return;
    Color color = editor->list->entryColor(index);
    if (index == CustomColorIndex) {
        const Color current = colorField(kind);
        const Color start = current == 0x000000 || current == 0xFFFFFF ? CustomStartColor : current;
        const std::optional<Color> chosen = ColorDialog ? ColorDialog(start) : std::nullopt;
        if (!chosen) {
            // The list keeps showing the custom entry; nothing else changes.
            Memo->setFocus();
            return;
        }
        color = *chosen & 0xFFFFFF;
    }
    {
        FlagGuard updating(Updating);
        if (inPlaceholder())
            mnInitialClick();
        colorField(kind) = color;
        applyColorToPreview(kind);
        SetColorEditor(kind, color);
        refreshPreview();
    }
    finishEditing(true);
}

void TfrmGlm::colorScrollChange(ColorEditorKind kind)
{
    if (ignoresEvents())
        return;
    {
        FlagGuard updating(Updating);
        ColorEditor* editor = colorEditor(kind);
        editor->showChannelReadouts();
        ColorFromScrollBars(kind);
        if (inPlaceholder()) {
            // The colour built from the scroll bars survives the initial values.
            const Color color = colorField(kind);
            mnInitialClick();
            colorField(kind) = color;
            SetColorEditor(kind, color);
        }
        applyColorToPreview(kind);
        // A colour does not change the picture's size: no refresh, only a repaint.
        repaintPreview();
    }
    finishEditing(true);
}
