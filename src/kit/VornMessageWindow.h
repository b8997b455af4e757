#pragma once
// The kit's message box window. It is made for one message: the showing
// routine creates it, prepares it for a text and a kind, runs it modally and
// destroys it; the window keeps the outcome of its buttons until then.

#include "kit/KitWindow.h"
#include "kit/VornMessageRules.h"

class MessageTextLabel;
class QLabel;
class TVornBitBtn;

class TfrmVornMsg : public KitWindow {
    Q_OBJECT
public:
    // The frame's border thickness the layout counts four times, as the
    // desktop's own dialogs keep a thin border on each side.
    static constexpr int BorderThickness = 1;

    explicit TfrmVornMsg(QWidget* parent = nullptr);

    // Plays the kind's sound and sets its buttons, captions, tooltip, message
    // font, text and icon; the box is laid out over `owner` (or on the work
    // area when the owner's height is 0) at its first activation.
    void prepare(const QString& text, int kind, bool stayOnTop, const OwnerRect& owner);

    int kind() const { return m_kind; }
    bool confirmed() const { return m_confirmed; }
    bool noChosen() const { return m_noChosen; }
    bool activated() const { return m_activated; }

    void btnOkClick();
    void btnNoClick();

    QWidget* pnlGeneralPanel = nullptr;
    QLabel* imgIcon = nullptr;
    MessageTextLabel* lblTitle = nullptr;
    QWidget* pnlButton = nullptr;
    TVornBitBtn* btnOk = nullptr;
    TVornBitBtn* btnNo = nullptr;
    TVornBitBtn* btnClose = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The box's first appearance (its first activation) sizes it to its text
    // and places it; later activations leave it where and as large as it is.
    void FormActivate();

    int m_kind = 0;
    OwnerRect m_owner;
    bool m_confirmed = false;
    bool m_noChosen = false;
    bool m_activated = false;
};
