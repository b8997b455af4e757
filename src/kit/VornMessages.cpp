/*
 * Runs the kit's message box and keeps its outcome in one process-wide state that the getters
 * read. Each public entry first sets the owner rectangle, using height 0 for the work area.
 * showBox then clears the outcome, builds a fresh window, prepares it, runs it modally and copies
 * the window's flags back. Sounds go through a replaceable slot that starts out playing the real
 * beep or stored sound.
 */
#include "kit/VornMessages.h"

#include "kit/KitModal.h"
#include "kit/KitSound.h"
#include "kit/VornMessageWindow.h"
#include "localisation/MessageBoxTexts.h"

#include <QWidget>

#include <memory>

namespace {

// The kit's shared state of the message box.
struct MessageBoxState {
    bool confirmed = false;
    bool noChosen = false;
    int kind = 0;
    OwnerRect ownerRect;
    QString exitText;
};

MessageBoxState& state()
{
    static MessageBoxState instance;
    return instance;
}

void playForReal(MessageSound sound)
{
    if (sound == MessageSound::Incorrect)
        PlayResourceSound(QStringLiteral("VornIncorrec"));
    else
        SystemBeep(MessageBeepCode(sound));
}

bool showBox(const QString& text, int kind, bool stayOnTop)
{
    MessageBoxState& kit = state();
    kit.confirmed = false;
    kit.noChosen = false;
    kit.kind = kind;

    // Made for this one message and destroyed on every way out, also when an
    // error leaves the modal loop. The outcome is copied from the window, so a
    // box that another box interrupts still reports its own buttons.
    auto box = std::make_unique<TfrmVornMsg>();
    box->prepare(text, kind, stayOnTop, kit.ownerRect);
    runModal(*box);
    kit.confirmed = box->confirmed();
    kit.noChosen = box->noChosen();
    // The kind is written again after the run, because a box opened during the modal loop
    // overwrites the shared state with its own kind and outcome.
    kit.kind = kind;
    return kit.confirmed;
}

}  // namespace

bool Confirmed() { return state().confirmed; }
bool NoChosen() { return state().noChosen; }
int CurrentMessageKind() { return state().kind; }
QString ExitText() { return state().exitText; }

OwnerRect OwnerRectOf(const QWidget* window)
{
    if (!window)
        return {};
    const QRect outer = window->frameGeometry();
    // OwnerRect keeps height before width, so the frame's height goes in the third place.
    return {outer.left(), outer.top(), outer.height(), outer.width()};
}

bool ShowMessageBox(const QString& text, MessageKind kind, bool stayOnTop)
{
    // Only the height is reset, because a height of 0 alone tells placement there is no owner; the
    // stale left, top and width are then ignored.
    state().ownerRect.height = 0;
    return showBox(text, kind, stayOnTop);
}

bool ShowMessageBoxOver(const QWidget* window, const QString& text, MessageKind kind, bool stayOnTop)
{
    return ShowMessageBoxAt(OwnerRectOf(window), text, kind, stayOnTop);
}

bool ShowMessageBoxAt(const OwnerRect& rect, const QString& text, MessageKind kind, bool stayOnTop)
{
    state().ownerRect = rect;
    return showBox(text, kind, stayOnTop);
}

bool ConfirmExit(const QWidget* mainWindow)
{
    state().ownerRect = OwnerRectOf(mainWindow);
    state().exitText = lt::ExitQuestion();
    return showBox(state().exitText, MessageExitConfirm, false);
}

std::function<void(MessageSound)>& MessageSoundSlot()
{
    static std::function<void(MessageSound)> slot = playForReal;
    return slot;
}

void PlayMessageSound(MessageSound sound)
{
    // An empty slot silences every sound instead of calling an empty function.
    if (auto& slot = MessageSoundSlot())
        slot(sound);
}
