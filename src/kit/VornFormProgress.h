#pragma once
// The progress window: a borderless window that tells the user that a longer
// operation is running. It shows a large title and, by its mode, a counter
// line with a percentage gauge ("Work") or a scanning line with a progress bar
// ("Scan"), and an optional stop button. While it is open the calling window
// is disabled. The caller's work runs on the user-interface thread; the window
// repaints and reacts (drag, stop button) when the caller lets events run.
//
// One progress window exists at a time. Callers pair opening and closing
// through ProgressScope, which closes the window and re-enables the owner on
// every way out of the scope, an exception included.
//
// Modes: 0 "Scan" page with the bar; 1..6 "Work" page with the gauge; 7, 8 and
// 9 the title only. Without a title of the caller's the title is the mode's
// word and "..." (mode 9 has none and stays empty).

#include "kit/VornPlacement.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class DarkFramePanel;
class PercentGauge;
class QFrame;
class QLabel;
class QStackedWidget;
class QToolButton;
class ShadowTitleLabel;
class StepBar;

inline constexpr int ProgressModeCount = 10;
inline constexpr int ProgressClientWidth = 436;
inline constexpr int ProgressClientHeight = 119;
// How long the window takes to unfold from its centre when it opens.
inline constexpr int ProgressUnfoldMs = 250;

class TfrmProgress : public QWidget {
    Q_OBJECT
public:
    TfrmProgress();
    ~TfrmProgress() override;

    // Opening's preparation: sizes, cursors, captions, counters, the bar's
    // colours and whether the stop button shows.
    void Prepare(qint64 maximum, bool stopButton);
    // Switches page, gauge or bar and title.
    void SetMode(int mode, qint64 maximum, const QString& title, int step);
    int mode() const { return m_mode; }

    // The counts the caller shows; each label's tag keeps its count.
    void setRemaining(qint64 count);
    void setScanCounts(qint64 files, qint64 folders, qint64 found);
    static qint64 tagOf(const QLabel* label);

    // Closing through the window system is refused: only the caller closes
    // the window, so the owner is never left disabled by a stray close.
    void allowClose() { m_closing = true; }

    QFrame* pnlGeneralPanel = nullptr;
    DarkFramePanel* pnlWorkingPanel = nullptr;
    QFrame* pnlViewing = nullptr;
    ShadowTitleLabel* lblTitle = nullptr;
    QFrame* pnlInformation = nullptr;
    QLabel* lblNull_Left = nullptr;
    QLabel* lblNull_Right = nullptr;
    QLabel* lblNull_Bottom = nullptr;
    QFrame* pnlInfo = nullptr;
    QStackedWidget* _Notebook = nullptr;
    QWidget* pageWork = nullptr;
    QWidget* pageScan = nullptr;
    QLabel* lblFileTitle = nullptr;
    QLabel* lblFile = nullptr;
    QLabel* lblScan_01 = nullptr;
    QLabel* lblScan_02 = nullptr;
    QLabel* lblScan_File = nullptr;
    QLabel* lblScan_03 = nullptr;
    QLabel* lblScan_Dir = nullptr;
    QLabel* lblScan_04 = nullptr;
    QLabel* lblScan_05 = nullptr;
    QLabel* lblScan_06 = nullptr;
    QLabel* lblScan_Find = nullptr;
    QFrame* pnlProgress = nullptr;
    PercentGauge* Gauge = nullptr;
    StepBar* ProgressBar = nullptr;
    QFrame* pnlStop = nullptr;
    QToolButton* btnStop = nullptr;

    bool dragging() const { return m_dragging; }

    // Shows the window unfolding from its centre.
    void ShowUnfolding(int durationMs);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void btnStopClick();
    // The press gives the mouse's offset in the window; the moves its place on the screen.
    void DragMouseDown(const QPoint& grabOffset);
    void DragMouseMove(const QPoint& position);
    void DragMouseUp();
    void buildControls();

    int m_mode = 0;
    bool m_closing = false;
    bool m_dragging = false;
    QPoint m_dragStart;  // the mouse's offset from the window's outer corner at the press
};

// Opens the progress window over `owner` (or on the work area without one)
// and disables the owner; does nothing while one is open. Mode outside 0..9
// counts as 9.
void OpenProgress(QWidget* owner, int mode, qint64 maximum, bool stopButton, const QString& title, int step);
// Switches the open window's mode; nothing happens without one.
void SetProgressMode(int mode, qint64 maximum, const QString& title, int step);
// Closes the open window, restores the application's cursor and gives the
// owner back its input and focus. Nothing happens without one.
void CloseProgress();
bool ProgressShowing();
// The open window, or null.
TfrmProgress* ProgressWindow();
// Cleared at each opening; set to the answer of the stop question. Keeps its
// value after closing until the next opening.
bool StopRequested();

// Asks whether to stop, centred over the given window bounds; true means yes.
// The kit's message box asks it (a question, kind 3); tests answer in its place.
using StopQuestionFunction = std::function<bool(const OwnerRect& over, const QString& question)>;
StopQuestionFunction& StopQuestionSlot();

// Holds the progress window open for the life of the scope. The window it
// opened is closed and the owner enabled again when the scope ends, normally
// or through an exception. A scope entered while another progress window is
// open leaves that window to its own opener.
class ProgressScope {
public:
    ProgressScope(QWidget* owner, int mode, qint64 maximum = 0, bool stopButton = false,
                  const QString& title = QString(), int step = 10);
    ~ProgressScope();
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

    bool opened() const { return m_opened; }

private:
    bool m_opened = false;
};
