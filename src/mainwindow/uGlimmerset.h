#pragma once
// The main window: the memo with the picture text and the controls that edit
// the one set of picture parameters. Every change goes straight to the preview.
//
// Every editing handler follows one protocol: nothing happens before the first
// activation (FormReady) or while the initial values are applied (Resetting)
// or while another handler applies its change (Updating); the first change
// applies the initial values once and keeps the user's new value; the value is
// stored, applied to the preview label and the preview refreshed.

#include "kit/KitWindow.h"
#include "mainwindow/ColorEditor.h"
#include "picture/TextImageParams.h"

#include <functional>
#include <memory>
#include <optional>

class EditCommands;
class FontControls;
class OpenCommand;
class ParameterFileDrops;
struct ParametersToLoad;
class QPrintDialog;
class QPrinter;
class SaveCommand;
struct SaveSteps;
class GroupPanel;
class HintRelay;
class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QToolButton;
class ShadowControls;
class TVornBitBtn;
class TfrmText;
class TfrmView;

class TfrmGlm : public KitWindow {
    Q_OBJECT
public:
    static constexpr QSize DesignClientSize{466, 451};

    explicit TfrmGlm(QWidget* parent = nullptr);
    ~TfrmGlm() override;

    // The view window and the text viewer, created after this window.
    void setCompanions(TfrmView* view, TfrmText* text);
    // Or how to build them: neither shows in this window's first drawing, so
    // each is built when it is first needed (the first activation shows the
    // view window) or when the caller asks for it, whichever comes first.
    void setCompanionMakers(std::function<TfrmView*()> makeView, std::function<TfrmText*()> makeText);
    // The view window and the text viewer, built now if they were not yet;
    // null when this window has none.
    TfrmView* viewWindow();
    TfrmText* textViewer();

    TextImageParams& params() { return m_params; }
    const TextImageParams& params() const { return m_params; }

    // Set at the first activation, cleared first thing at close: control events
    // are ignored while it is false.
    bool FormReady = false;
    // Held while the initial values are applied.
    bool Resetting = false;
    // Held while one handler applies its change.
    bool Updating = false;

    // The control tree.
    QWidget* pnlMain = nullptr;
    // A MemoEdit: what is pasted or dropped into it arrives as plain text.
    QPlainTextEdit* Memo = nullptr;
    GroupPanel* grbText = nullptr;
    FontControls* font = nullptr;
    GroupPanel* grbFontColor = nullptr;
    QWidget* pnlFontColor = nullptr;
    GroupPanel* grbShadow = nullptr;
    QWidget* pnlShadow = nullptr;
    ShadowControls* shadow = nullptr;
    GroupPanel* grbBackground = nullptr;
    QWidget* pnlBackground = nullptr;
    QWidget* pnlBottom = nullptr;
    QToolButton* btnOpen = nullptr;
    QWidget* pnlButtons = nullptr;
    TVornBitBtn* btnSave = nullptr;
    TVornBitBtn* btnExit = nullptr;

    // The menu bar and its items, in menu order. The edit items are the edit
    // commands, which act on the focused edit control.
    QMenuBar* mnMain = nullptr;
    QMenu* mnFile = nullptr;
    QAction* mnOpen = nullptr;
    QAction* mnLoad = nullptr;
    QAction* mnSave = nullptr;
    QAction* mnExit = nullptr;
    QMenu* mnEdit = nullptr;
    QAction* mnUndo = nullptr;
    QAction* mnCut = nullptr;
    QAction* mnCopy = nullptr;
    QAction* mnPaste = nullptr;
    QAction* mnDelete = nullptr;
    QAction* mnSelectAll = nullptr;
    QAction* mnClear = nullptr;
    QMenu* mnOptions = nullptr;
    QAction* mnInitial = nullptr;
    QAction* mnFonts = nullptr;
    QAction* mnTransparent = nullptr;
    QAction* mnHighDensity = nullptr;
    QMenu* mnTools = nullptr;
    QMenu* mnLanguage = nullptr;
    QAction* mnEnglish = nullptr;
    QAction* mnRussian = nullptr;
    QAction* mnParams = nullptr;
    QAction* mnSettings = nullptr;
    QMenu* mnHelp = nullptr;
    QAction* mnFirstAid = nullptr;
    QAction* mnAbout = nullptr;

    // The memo's popup menu.
    QMenu* pmMemo = nullptr;
    QAction* pmCopy = nullptr;
    QAction* pmPaste = nullptr;
    QAction* pmDelete = nullptr;
    QAction* pmSelect = nullptr;

    EditCommands& editCommands() const { return *m_edit; }

    ColorEditor* colorEditor(ColorEditorKind kind) const;

    // Runs the colour dialog modally from a starting colour: the chosen colour,
    // or nothing when the user cancels.
    std::function<std::optional<Color>(Color start)> ColorDialog;
    // Shows the fonts viewer with this index of the font-name list marked; the
    // index the user chose, or -1. Until a viewer is given, nothing opens.
    std::function<int(int currentIndex)> FontsViewer;

    // The first activation: the preview shows its placeholder, the memo gets the focus.
    void FormActivate();

    // Applies the initial values to the parameters, the controls and the preview.
    void mnInitialClick();
    void MemoChange();
    void cmbFontNameChange();
    void mnFontsClick();
    // The two checkable Options items: a clear background for the picture,
    // and a second picture twice as large written by every Save.
    void mnTransparentClick(bool checked);
    void mnHighDensityClick(bool checked);
    void EditChange();
    void btnSizeTopClick();
    void btnSizeBottomClick();
    void btnStyleClick();
    void btnAlignmentClick(int tag);
    void cmbCharsetChange();
    void clbFG_ColorChange();
    void clbBG_ColorChange();
    void clbSW_ColorChange();
    void scbFG_Change();
    void scbBG_Change();
    void scbSW_Change();
    void ShadowParametersChange();
    void ExitClick();
    // The language items: the clicked item's language, written to the
    // settings file and put on every window at once.
    void LanguageClick(QAction* sender);
    // Toggles whether the window places are saved at close.
    void mnSettingsClick();
    void mnFirstAidClick();
    void mnAboutClick();
    // The right mouse button released over the memo: its popup, when any of
    // its items can act.
    void MemoMouseUp(const QPoint& globalPosition);

    // The Save command from the menu or the button: nothing while it is disabled.
    void mnSaveClick();
    enum class SaveOutcome { Saved, Cancelled, Failed };
    // The save flow itself (the close query runs it even while Save is
    // disabled). An error is logged and reported here; the program goes on.
    SaveOutcome runSaveFlow();
    // The Open command from the menu, Ctrl+O or the Open button: the viewer
    // shows the chosen parameter file and the memo gets the focus back. An
    // error is logged and reported here; the program goes on.
    void mnOpenClick();
    // Load parameters: the open dialog, then the chosen file into the editor.
    void mnLoadClick();
    // Reads a parameter file with the render command's reader and, after the
    // question about unsaved changes, sets every control and the preview from
    // it. A file the reader refuses is reported in the message box and
    // changes nothing. True when the file was loaded.
    bool LoadParameterFile(const QString& path);
    // The file named on the command line: loaded at the first activation,
    // once the window and its preview are ready.
    void loadAtFirstActivation(const QString& path) { m_loadAtActivation = path; }
    // Show parameters: the viewer again when it holds text, otherwise Open.
    void mnParamsClick();
    OpenCommand& openCommand() { return *m_open; }
    // The open dialog's place in the flow; tests put a scripted one in.
    void setOpenChooser(std::function<QString()> chooseFile);
    // The print dialog, made at its first use and kept for the run: the
    // printer the user confirmed, or null.
    QPrinter* runPrintDialog();
    QPrintDialog* printDialog() const { return m_printDialog.get(); }

    // Asks whether unsaved changes should be saved first; true when the window may close.
    bool CloseQuery();
    // The close query's question before unsaved changes would be lost: true
    // when the caller may go on (no changes, No, or Yes and saved). A save
    // the user cancels lets the caller go on only when `cancelledSaveGoesOn`.
    bool SaveChangesQuery(bool cancelledSaveGoesOn);
    SaveCommand& saveCommand() { return *m_save; }
    // The windows the save flow shows; tests put their own steps in.
    void setSaveSteps(SaveSteps steps);

    void SetColorEditor(ColorEditorKind kind, Color color);
    void ColorFromScrollBars(ColorEditorKind kind);

    // Puts the texts of the interface language on every control and, once the
    // window is ready, on the preview.
    void ApplyMainWindowLanguage();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void buildBottomRow();
    void buildMenu();
    // The menu picture of the Saving settings state: 0 off, 1 on.
    static int SettingsPicture();
    void setSettingsHint();
    void connectHandlers();
    void FormShow();
    // Writes the window places at close, or removes the stored ones.
    void SaveWindowPlaces();

    bool ignoresEvents() const { return !FormReady || Resetting || Updating; }
    bool inPlaceholder();
    // The end of an editing handler: Initial enabled, the focus to the memo if asked.
    void finishEditing(bool focusMemo);

    Color& colorField(ColorEditorKind kind);
    void applyColorToPreview(ColorEditorKind kind);
    void applyFontToPreview();
    void refreshPreview();
    void repaintPreview();
    void colorListChange(ColorEditorKind kind);
    void colorScrollChange(ColorEditorKind kind);
    void showHint(const QString& longHint);
    void applyLoadedParameters(const ParametersToLoad& loaded);

    TextImageParams m_params;
    // Read directly only where a companion not yet built has nothing to do
    // (hiding, a new language); everything else asks viewWindow() and
    // textViewer(), which build it first.
    TfrmView* m_view = nullptr;
    TfrmText* m_text = nullptr;
    std::function<TfrmView*()> m_makeView;
    std::function<TfrmText*()> m_makeText;
    ColorEditor* m_fgEditor = nullptr;
    ColorEditor* m_bgEditor = nullptr;
    ColorEditor* m_swEditor = nullptr;
    std::unique_ptr<HintRelay> m_hints;
    EditCommands* m_edit = nullptr;
    std::unique_ptr<SaveCommand> m_save;
    std::unique_ptr<OpenCommand> m_open;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPrintDialog> m_printDialog;
    bool m_activatedOnce = false;
    QString m_loadAtActivation;
    ParameterFileDrops* m_drops = nullptr;
    bool m_shownOnce = false;
};
