#pragma once
// The main window: the memo with the picture text and the controls that edit
// the one set of picture parameters. Every change goes straight to the preview.

#include "kit/KitWindow.h"
#include "picture/TextImageParams.h"

class QAction;
class QPlainTextEdit;
class TfrmText;
class TfrmView;

class TfrmGlm : public KitWindow {
    Q_OBJECT
public:
    static constexpr QSize DesignClientSize{466, 451};

    explicit TfrmGlm(QWidget* parent = nullptr);

    // The view window and the text viewer, created after this window.
    void setCompanions(TfrmView* view, TfrmText* text);

    TextImageParams& params() { return m_params; }
    const TextImageParams& params() const { return m_params; }

    // Set at the first activation, cleared first thing at close: control events
    // are ignored while it is false.
    bool FormReady = false;
    // Held while the initial values are applied.
    bool Resetting = false;
    // Held while one handler applies its change.
    bool Updating = false;

    QPlainTextEdit* Memo = nullptr;
    QAction* mnSave = nullptr;
    QAction* mnClear = nullptr;
    QAction* mnInitial = nullptr;

    // Applies the initial values to the parameters and the preview, then refreshes.
    void mnInitialClick();
    void MemoChange();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormActivate();
    void applyInitialToPreview();

    TextImageParams m_params;
    TfrmView* m_view = nullptr;
    TfrmText* m_text = nullptr;
    bool m_activatedOnce = false;
};
