/*
 * Runs the one progress window the program shows while a long task works, with its state kept in a
 * single ProgressState. OpenProgress builds a TfrmProgress, prepares it and sets its mode, places
 * it over the owner, unfolds it on screen, then disables the owner until CloseProgress.
 * SetProgressMode switches the window between a scan page with a step bar (mode 0) and a work page
 * with a percentage gauge and a remaining count. The stop button only records the user's answer,
 * and the task reads it through StopRequested. Dragging anywhere but the stop button moves the
 * window, and the application cursor shows move arrows until the button is released. ProgressScope
 * pairs opening and closing for a block of code.
 */
#include "kit/VornFormProgress.h"

#include "kit/DialogGlyphs.h"
#include "kit/DragGrab.h"
#include "kit/HintPart.h"
#include "kit/KitLook.h"
#include "kit/ProgressParts.h"
#include "kit/ShowAboutHook.h"
#include "kit/VornCursor.h"
#include "kit/VornMessages.h"
#include "kit/VornUnitEx.h"
#include "localisation/ProgressTexts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

namespace {

// Pixel heights of the notebook and progress rows, the stop button's side, and the width of the
// empty strips around the information panel.
constexpr int NotebookHeight = 16;
constexpr int ProgressHeight = 32;
constexpr int StopSide = 32;
constexpr int NullStrip = 7;
// Modes from this number on show only the title, with the information panel hidden.
constexpr int TitleOnlyFirstMode = 7;
// Stack indices of the two notebook pages. buildControls inserts WorkPage first, then ScanPage, so
// the indices match.
constexpr int ScanPage = 1;
constexpr int WorkPage = 0;
constexpr char TagProperty[] = "tag";

// Kit state: one progress window at a time.
struct ProgressState {
    // True from a completed OpenProgress until CloseProgress; while true, further OpenProgress
    // calls return at once.
    bool showing = false;
    // The last answer to the stop question, reset to false by each OpenProgress.
    bool stopRequested = false;
    QPointer<TfrmProgress> window;
    QPointer<QWidget> owner;
    // The control of the owner that had the keyboard focus at opening.
    QPointer<QWidget> ownerFocus;
    // Whether the window put its own cursor over the application's; closing
    // takes it off again, so the application's cursor is as it was at opening.
    bool cursorSet = false;
};

ProgressState& state()
{
    static ProgressState progress;
    return progress;
}

void setScreenCursor(int number)
{
    ProgressState& progress = state();
    // The first call puts an override cursor over the application, and later calls only change it.
    // The flag lets restoreScreenCursor undo it once, at close.
    SetApplicationCursor(number);
    progress.cursorSet = true;
}

void restoreScreenCursor()
{
    ProgressState& progress = state();
    if (progress.cursorSet) {
        // Restores the override only if this window set one, so a window that was never dragged
        // leaves the application's cursor alone.
        ApplicationCursorDone();
        progress.cursorSet = false;
    }
}

QLabel* makeLabel(QWidget* parent, const char* name, const QFont& font, const QColor& color)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    setTextColor(label, color);
    return label;
}

QFrame* makePanel(QWidget* parent, const char* name)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    return panel;
}

void setCount(QLabel* label, qint64 count, bool grouped)
{
    // The raw count is kept as a property, so tagOf reads it back without parsing the displayed
    // text.
    label->setProperty(TagProperty, count);
    // Grouped with the locale's thousands separators and no decimals.
    label->setText(grouped ? QLocale().toString(count) : QString::number(count));
}

bool titleOnly(int mode) { return mode >= TitleOnlyFirstMode; }

// Out-of-range modes fall to the last mode, so -1 or ProgressModeCount both become
// ProgressModeCount - 1.
int checkedMode(int mode) { return mode >= 0 && mode < ProgressModeCount ? mode : ProgressModeCount - 1; }

QString defaultTitle(int mode)
{
    // A mode with no entry in the words table gets an empty title.
    if (mode >= 0 && mode < int(std::size(lt::ProgressModeWords)))
        return lt::ProgressModeWords[mode]() + QString::fromLatin1(lt::ProgressTitleEnd);
    return QString();
}

OwnerRect boundsOf(const QWidget* window)
{
    const QRect outer = window->frameGeometry();
    // OwnerRect takes left, top, height, width, in that order.
    return {outer.left(), outer.top(), outer.height(), outer.width()};
}

// The stop question is the message box's yes/no question (kind 3).
bool messageBoxStopQuestion(const OwnerRect& over, const QString& question)
{
    return ShowMessageBoxAt(over, question, MessageQuestion, false);
}

}  // namespace

// ---------------------------------------------------------------------------

TfrmProgress::TfrmProgress()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmProgress"));
    // Closing must not delete the window; CloseProgress hides it and schedules its deletion
    // itself.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    buildControls();

    // Every surface shows the wait cursor; the stop button the hand.
    SetProgramCursor(this, cur3DWait);
    // Each widget given a wait cursor is also registered with the cursor animator, so the wait
    // frames turn on all of them.
    for (QWidget* panel : std::initializer_list<QWidget*>{pnlGeneralPanel, pnlWorkingPanel, pnlViewing, pnlInformation,
                                                          pnlInfo, pnlProgress, pnlStop, Gauge, ProgressBar})
        SetProgramCursor(panel, cur3DWait);
    SetProgramCursor(btnStop, cur3DHand);

    // The whole surface drags the window, the stop button excepted.
    installEventFilter(this);
    // Only children that exist now are filtered, which is why this runs after buildControls. The
    // stop button is left out so its clicks reach it.
    for (QWidget* child : findChildren<QWidget*>())
        if (child != btnStop)
            child->installEventFilter(this);
}

TfrmProgress::~TfrmProgress() = default;

void TfrmProgress::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    pnlGeneralPanel = makePanel(this, "pnlGeneralPanel");
    pnlGeneralPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlGeneralPanel->setLineWidth(1);
    outer->addWidget(pnlGeneralPanel);
    // The panel's own sunken line is its only margin.
    auto* general = new QVBoxLayout(pnlGeneralPanel);
    general->setContentsMargins(0, 0, 0, 0);

    pnlWorkingPanel = new DarkFramePanel(pnlGeneralPanel);
    pnlWorkingPanel->setObjectName(QStringLiteral("pnlWorkingPanel"));
    general->addWidget(pnlWorkingPanel);
    auto* working = new QVBoxLayout(pnlWorkingPanel);
    // The content sits inside the dark panel's bevel and border.
    const int frame = DarkFramePanel::BevelWidth + DarkFramePanel::BorderWidth;
    working->setContentsMargins(frame, frame, frame, frame);

    pnlViewing = makePanel(pnlWorkingPanel, "pnlViewing");
    pnlViewing->setAutoFillBackground(true);
    {
        QPalette pal = pnlViewing->palette();
        pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
        pnlViewing->setPalette(pal);
    }
    working->addWidget(pnlViewing);
    auto* viewing = new QVBoxLayout(pnlViewing);
    viewing->setContentsMargins(0, 0, 0, 0);
    viewing->setSpacing(0);

    lblTitle = new ShadowTitleLabel(pnlViewing);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(designFont(QStringLiteral("Times New Roman"), 37, true));
    lblTitle->setColors(QColor(128, 0, 128), QColor(0, 255, 255));
    viewing->addWidget(lblTitle);

    pnlInformation = makePanel(pnlViewing, "pnlInformation");
    viewing->addWidget(pnlInformation, 1);
    // With the information hidden the title stays at the top.
    viewing->addStretch(0);
    auto* information = new QGridLayout(pnlInformation);
    information->setContentsMargins(0, 0, 0, 0);
    information->setSpacing(0);
    lblNull_Left = new QLabel(pnlInformation);
    lblNull_Left->setObjectName(QStringLiteral("lblNull_Left"));
    lblNull_Left->setFixedWidth(NullStrip);
    lblNull_Right = new QLabel(pnlInformation);
    lblNull_Right->setObjectName(QStringLiteral("lblNull_Right"));
    lblNull_Right->setFixedWidth(NullStrip);
    lblNull_Bottom = new QLabel(pnlInformation);
    lblNull_Bottom->setObjectName(QStringLiteral("lblNull_Bottom"));
    lblNull_Bottom->setFixedHeight(NullStrip);
    pnlInfo = makePanel(pnlInformation, "pnlInfo");
    information->addWidget(lblNull_Left, 0, 0);
    information->addWidget(pnlInfo, 0, 1);
    information->addWidget(lblNull_Right, 0, 2);
    // The bottom strip spans all three columns under the side strips and the info panel.
    information->addWidget(lblNull_Bottom, 1, 0, 1, 3);

    auto* info = new QVBoxLayout(pnlInfo);
    info->setContentsMargins(0, 0, 0, 0);
    info->setSpacing(0);
    _Notebook = new QStackedWidget(pnlInfo);
    _Notebook->setObjectName(QStringLiteral("_Notebook"));
    // Fixed height, so switching pages never moves the progress row.
    _Notebook->setFixedHeight(NotebookHeight);
    info->addWidget(_Notebook);

    // Page "Work": the remaining count at the right edge.
    pageWork = new QWidget(_Notebook);
    pageWork->setObjectName(QStringLiteral("Work"));
    auto* work = new QHBoxLayout(pageWork);
    work->setContentsMargins(0, 0, 0, 0);
    work->setSpacing(0);
    lblFileTitle = makeLabel(pageWork, "lblFileTitle", designFont(QStringLiteral("Times New Roman"), 13), QColor(128, 0, 0));
    lblFileTitle->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    lblFile = makeLabel(pageWork, "lblFile", designFont(QStringLiteral("Tahoma"), 15, true), QColor(0, 0, 128));
    lblFile->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    work->addStretch(1);
    work->addWidget(lblFileTitle);
    work->addWidget(lblFile);
    _Notebook->insertWidget(WorkPage, pageWork);

    // Page "Scan": Scanning: files (folders), found: count.
    pageScan = new QWidget(_Notebook);
    pageScan->setObjectName(QStringLiteral("Scan"));
    auto* scan = new QHBoxLayout(pageScan);
    scan->setContentsMargins(0, 0, 0, 0);
    scan->setSpacing(0);
    const QFont caption = designFont(QStringLiteral("Times New Roman"), 12);
    const QFont punctuation = designFont(QStringLiteral("MS Sans Serif"), 13, true);
    const QFont number = designFont(QStringLiteral("Tahoma"), 15, true);
    const QColor maroon(128, 0, 0);
    const QColor navy(0, 0, 128);
    const QColor black(0, 0, 0);
    lblScan_01 = makeLabel(pageScan, "lblScan_01", caption, maroon);
    lblScan_02 = makeLabel(pageScan, "lblScan_02", punctuation, black);
    lblScan_File = makeLabel(pageScan, "lblScan_File", number, navy);
    lblScan_03 = makeLabel(pageScan, "lblScan_03", punctuation, black);
    lblScan_Dir = makeLabel(pageScan, "lblScan_Dir", number, black);
    lblScan_04 = makeLabel(pageScan, "lblScan_04", punctuation, black);
    lblScan_05 = makeLabel(pageScan, "lblScan_05", caption, maroon);
    lblScan_06 = makeLabel(pageScan, "lblScan_06", punctuation, black);
    lblScan_Find = makeLabel(pageScan, "lblScan_Find", number, navy);
    lblScan_02->setText(QStringLiteral(": "));
    lblScan_03->setText(QStringLiteral("("));
    lblScan_04->setText(QStringLiteral("), "));
    lblScan_06->setText(QStringLiteral(": "));
    for (QLabel* label : {lblScan_01, lblScan_02, lblScan_File, lblScan_03, lblScan_Dir, lblScan_04, lblScan_05,
                          lblScan_06, lblScan_Find}) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        scan->addWidget(label);
    }
    scan->addStretch(1);
    _Notebook->insertWidget(ScanPage, pageScan);

    pnlProgress = makePanel(pnlInfo, "pnlProgress");
    pnlProgress->setFixedHeight(ProgressHeight);
    info->addWidget(pnlProgress);
    auto* progress = new QHBoxLayout(pnlProgress);
    progress->setContentsMargins(0, 0, 0, 0);
    progress->setSpacing(0);
    Gauge = new PercentGauge(pnlProgress);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    Gauge->setFont(designFont(QStringLiteral("Tahoma"), 29, true));
    ProgressBar = new StepBar(pnlProgress);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    pnlStop = makePanel(pnlProgress, "pnlStop");
    pnlStop->setFixedSize(StopSide, StopSide);
    btnStop = new QToolButton(pnlStop);
    btnStop->setObjectName(QStringLiteral("btnStop"));
    btnStop->setAutoRaise(true);
    // Clicking it leaves the keyboard focus on the window.
    btnStop->setFocusPolicy(Qt::NoFocus);
    btnStop->setGeometry(0, 0, StopSide, StopSide);
    btnStop->setIcon(QIcon(StopSign()));
    // The stop sign is drawn 4 pixels smaller than its full side.
    btnStop->setIconSize(QSize(SignSide, SignSide) - QSize(4, 4));
    connect(btnStop, &QToolButton::clicked, this, &TfrmProgress::btnStopClick);
    progress->addWidget(Gauge, 1);
    progress->addWidget(ProgressBar, 1);
    progress->addWidget(pnlStop);
    info->addStretch(1);
}

void TfrmProgress::Prepare(qint64 maximum, bool stopButton)
{
    const int extra = ExtraBorderSize() > 0 ? ExtraBorderSize() : 0;
    // Negative extra border sizes count as zero.
    setFixedSize(ProgressClientWidth + extra, ProgressClientHeight + extra);

    lblFileTitle->setText(lt::lblFileTitleCaption() + QStringLiteral(": "));
    setRemaining(maximum);

    lblScan_01->setText(lt::lblScan01Caption());
    lblScan_05->setText(lt::lblScan05Caption());
    // Scan counts start at zero, and the remaining count at the maximum.
    setScanCounts(0, 0, 0);
    lblScan_File->setToolTip(TooltipPartOf(lt::ScanFilesHint()));
    lblScan_Find->setToolTip(TooltipPartOf(lt::ScanFilesHint()));
    lblScan_Dir->setToolTip(TooltipPartOf(lt::ScanDirsHint()));

    ProgressBar->setColors(QColor(128, 0, 128), QColor(0, 255, 0));

    // Without a stop button, the stop panel is hidden entirely.
    pnlStop->setVisible(stopButton);
    btnStop->setToolTip(TooltipPartOf(lt::btnStopHint()));
}

void TfrmProgress::SetMode(int mode, qint64 maximum, const QString& title, int step)
{
    m_mode = checkedMode(mode);
    // Mode 0 shows the scan page and the step bar, and any other mode the work page and the gauge.
    // For example, SetMode(3, 500, "", 1) shows the gauge at 0 of 500, a remaining count of 500,
    // and the default title for mode 3.
    if (m_mode != 0) {
        ProgressBar->hide();
        _Notebook->setCurrentIndex(WorkPage);
        Gauge->setMaximum(maximum);
        Gauge->setProgress(0);
        Gauge->show();
        setRemaining(maximum);
    } else {
        Gauge->hide();
        _Notebook->setCurrentIndex(ScanPage);
        ProgressBar->setMaximum(maximum);
        ProgressBar->setPosition(0);
        ProgressBar->setStep(step);
        ProgressBar->show();
    }
    // An empty title falls back to the mode's default title.
    lblTitle->setText(title.isEmpty() ? defaultTitle(m_mode) : title);
    // A window already on the screen follows a switch of mode at once.
    if (isVisible())
        pnlInformation->setVisible(!titleOnly(m_mode));
}

void TfrmProgress::setRemaining(qint64 count)
{
    // The remaining count is grouped with the locale's thousands separator, while the scan counts
    // below are not.
    setCount(lblFile, count, true);
}

void TfrmProgress::setScanCounts(qint64 files, qint64 folders, qint64 found)
{
    setCount(lblScan_File, files, false);
    setCount(lblScan_Dir, folders, false);
    setCount(lblScan_Find, found, false);
}

qint64 TfrmProgress::tagOf(const QLabel* label)
{
    return label->property(TagProperty).toLongLong();
}

void TfrmProgress::FormShow()
{
    // This only hides the panel; showing it again for a lower mode is left to SetMode while the
    // window is visible.
    if (titleOnly(m_mode))
        pnlInformation->hide();
}

void TfrmProgress::showEvent(QShowEvent* event)
{
    FormShow();
    QWidget::showEvent(event);
}

void TfrmProgress::ShowUnfolding(int durationMs)
{
    // Nobody sees an unfolding window on a platform without a screen, and such
    // platforms cannot shape windows: there it simply shows.
    const QString platform = QGuiApplication::platformName();
    // No unfolding for a zero or negative duration, or on the offscreen and minimal platforms.
    const bool unfold = durationMs > 0 && platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
    const QPoint centre = rect().center();
    // Shown first through a one-pixel mask at the centre, so the window appears to grow outward.
    if (unfold)
        setMask(QRegion(centre.x(), centre.y(), 1, 1));
    show();
    if (!unfold)
        return;
    QElapsedTimer clock;
    clock.start();
    // The visible rectangle grows in proportion to the time spent. At 100 ms of 200 on a
    // 300-pixel-wide window, it is 150 pixels wide. The caller is blocked for the whole duration,
    // with user input held back.
    for (qint64 spent = clock.elapsed(); spent < durationMs; spent = clock.elapsed()) {
        const double part = double(spent) / durationMs;
        const int w = qMax(1, int(width() * part));
        const int h = qMax(1, int(height() * part));
        setMask(QRegion(centre.x() - w / 2, centre.y() - h / 2, w, h));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(10);
    }
    // Whatever the last step reached, the full window shows at the end.
    clearMask();
}

void TfrmProgress::btnStopClick()
{
    // With no question function set, the answer is false. A "no" clears an earlier "yes", because
    // the flag is overwritten.
    const bool stop = StopQuestionSlot() ? StopQuestionSlot()(boundsOf(this), lt::StopQuestion()) : false;
    state().stopRequested = stop;
}

void TfrmProgress::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        // F1 is the only key with an effect.
        ShowAboutHook();
        event->accept();
        return;
    }
    // Esc and every other key do nothing: only the caller ends the work.
    event->accept();
}

void TfrmProgress::closeEvent(QCloseEvent* event)
{
    // Closes only while m_closing is set; any other close request, such as one from the window
    // system, is ignored.
    if (m_closing)
        event->accept();
    else
        event->ignore();
}

bool TfrmProgress::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    // Only events of widgets in this window are handled here; others go to the base class.
    if (!control || (control != this && control->window() != this))
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A press or a double-click starts the drag, and every mouse event is consumed, so
        // children never act on clicks.
        DragMouseDown(DragGrabOffset(*this, *control, *static_cast<QMouseEvent*>(event)));
        return true;
    case QEvent::MouseMove:
        DragMouseMove(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        DragMouseUp();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

// The window follows the mouse, held where the button went down on it; a
// window manager that moves the window a little later cannot make it run away.
void TfrmProgress::DragMouseDown(const QPoint& grabOffset)
{
    // The move arrows cover the whole application during the drag, including over other windows.
    setScreenCursor(cur3DMove);
    m_dragging = true;
    m_dragStart = grabOffset;
}

void TfrmProgress::DragMouseMove(const QPoint& position)
{
    if (m_dragging)
        move(position - m_dragStart);
}

void TfrmProgress::DragMouseUp()
{
    // The cursor goes back to the arrow on any release, even without a drag. It stays as the
    // application's override until CloseProgress.
    setScreenCursor(cur3DArrow);
    if (m_dragging) {
        const QRect outer = frameGeometry();
        // After the drag, the window is pulled back into the work area if it ended partly outside
        // it.
        const QPoint place = KeepInWorkArea(WorkArea(), outer.left(), outer.top(), outer.width(), outer.height());
        if (place != outer.topLeft())
            move(place);
    }
    m_dragging = false;
}

// ---------------------------------------------------------------------------

void OpenProgress(QWidget* owner, int mode, qint64 maximum, bool stopButton, const QString& title, int step)
{
    ProgressState& progress = state();
    // A second open while one is showing does nothing; ProgressScope relies on this when it
    // decides whether to close.
    if (progress.showing)
        return;
    progress.stopRequested = false;
    progress.cursorSet = false;

    // The window is owned here until fully shown, so an exception before the release deletes it.
    auto window = std::make_unique<TfrmProgress>();
    window->Prepare(maximum, stopButton);
    window->SetMode(mode, maximum, title, step);

    const OwnerRect over = owner ? boundsOf(owner->window()) : OwnerRect{};
    window->move(PlaceOverOwner(WorkArea(), over, window->width(), window->height()));
    if (owner) {
        // Kept above its owner by the window system without being its child:
        // the owner is disabled, and a child window would be disabled with it.
        window->winId();
        if (QWindow* ownerHandle = owner->window()->windowHandle())
            window->windowHandle()->setTransientParent(ownerHandle);
    }
    // The window must be placed and given its transient parent before it unfolds, so it appears
    // where it belongs.
    window->ShowUnfolding(ProgressUnfoldMs);
    window->repaint();
    window->activateWindow();

    progress.window = window.release();
    progress.owner = owner;
    progress.ownerFocus = owner ? owner->focusWidget() : nullptr;
    progress.showing = true;
    // The owner is disabled only after the window is shown and the state is recorded.
    if (owner)
        owner->setEnabled(false);
    QCoreApplication::processEvents();
}

void SetProgressMode(int mode, qint64 maximum, const QString& title, int step)
{
    if (TfrmProgress* window = state().window)
        window->SetMode(mode, maximum, title, step);
}

void CloseProgress()
{
    ProgressState& progress = state();
    // The cursor is restored first, even when no window is left.
    restoreScreenCursor();
    if (TfrmProgress* window = progress.window) {
        // Closing is allowed before hiding, so closeEvent accepts it.
        window->allowClose();
        window->hide();
        // Destroyed once the events it may be handling are done: the close can
        // come from inside one of its own handlers.
        window->deleteLater();
    }
    progress.window.clear();
    if (QWidget* owner = progress.owner) {
        // The owner is enabled again before focus returns; the remembered control gets focus only
        // if it still exists, is enabled and is visible, and otherwise the owner takes it.
        owner->setEnabled(true);
        owner->activateWindow();
        QWidget* focus = progress.ownerFocus;
        if (focus && focus->isEnabled() && focus->isVisible())
            focus->setFocus(Qt::OtherFocusReason);
        else
            owner->setFocus(Qt::OtherFocusReason);
    }
    progress.owner.clear();
    progress.ownerFocus.clear();
    // Called with nothing open, this only clears the state.
    progress.showing = false;
}

bool ProgressShowing() { return state().showing; }

TfrmProgress* ProgressWindow() { return state().window; }

bool StopRequested() { return state().stopRequested; }

StopQuestionFunction& StopQuestionSlot()
{
    // Replaceable by the program; the default asks through the message box.
    static StopQuestionFunction slot = messageBoxStopQuestion;
    return slot;
}

// ---------------------------------------------------------------------------

ProgressScope::ProgressScope(QWidget* owner, int mode, qint64 maximum, bool stopButton, const QString& title,
                             int step)
{
    // Only a scope that found no window showing will close it, so a nested scope leaves the outer
    // window open.
    m_opened = !ProgressShowing();
    try {
        OpenProgress(owner, mode, maximum, stopButton, title, step);
    } catch (...) {
        // The destructor does not run for a scope that never finished
        // opening: whatever was opened is closed here.
        if (m_opened && ProgressShowing())
            CloseProgress();
        throw;
    }
}

ProgressScope::~ProgressScope()
{
    // A scope that opened nothing closes nothing.
    if (!m_opened)
        return;
    try {
        CloseProgress();
    } catch (...) {
        // Leaving a scope must not throw, least of all while an error is
        // already on its way up.
    }
}
