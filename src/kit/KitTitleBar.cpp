/*
 * Draws a frameless window's caption bar and carries out the window's own behaviours: dragging by
 * the bar, the window menu, Move and Size by mouse and keyboard, minimise and close. The bar
 * watches its window through an event filter for activation, title, icon and hide changes. One
 * application-wide watcher reports the end of size-grip resizes back to the bar found with of(). A
 * drag release, the end of Move or Size and the end of a grip resize all go through
 * finishUserMoveSize, which pulls the window into the work area and emits userMoveSizeFinished.
 * Menu actions run one event-loop turn after the menu closes.
 */
#include "kit/KitTitleBar.h"

#include "kit/CaptionGradient.h"
#include "kit/DragGrab.h"
#include "kit/KitWindowMenu.h"
#include "kit/ProgramIcon.h"
#include "kit/ShowAboutHook.h"
#include "kit/VornCursor.h"
#include "kit/VornPlacement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QSizeGrip>
#include <QTimer>
#include <qdrawutil.h>

namespace {

// The bar is never shorter than this, however small the caption font; with a font 12 pixels high
// it is still 20.
constexpr int MinimumBarHeight = 20;
// Space around the row of buttons on every side; the buttons are the bar's height less twice this.
constexpr int BarMargin = 3;
constexpr int KeyboardStep = 8;  // pixels per arrow key in the menu's Move and Size

// The buttons of the bar: the window-menu button shows the window's icon (or a
// small window of its own when there is none); close and minimise are raised
// button-face boxes with their glyph, like the desktop's classic caption buttons.
class CaptionButton : public QAbstractButton {
public:
    enum class Kind { Menu, Minimize, Close };

    CaptionButton(Kind kind, QWidget* parent)
        : QAbstractButton(parent)
        , m_kind(kind)
    {
        // The buttons never take the keyboard focus, so clicking them leaves it with the window's
        // controls.
        setFocusPolicy(Qt::NoFocus);
        SetProgramCursor(this, cur3DArrow);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect box = rect();
        if (m_kind == Kind::Menu) {
            paintMenuIcon(painter, box);
            return;
        }
        // qDrawWinButton draws a raised face, or a sunken one while the button is down, filled
        // with the palette's button brush.
        const QBrush face = palette().brush(QPalette::Button);
        qDrawWinButton(&painter, box, palette(), isDown(), &face);
        // The glyph is inset by a quarter of the button's height, at least 3 pixels: a
        // 14-pixel-high button gives an inset of 3 and a glyph box 4, 3, 3 and 3 pixels in from
        // its left, top, right and bottom.
        const int inset = qMax(3, box.height() / 4);
        QRect glyph = box.adjusted(inset + 1, inset, -inset, -inset);
        // Pressing shifts the glyph one pixel down and right, in step with the sunken face.
        if (isDown())
            glyph.translate(1, 1);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(palette().color(QPalette::ButtonText), 2);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        if (m_kind == Kind::Close) {
            // The two strokes of the cross run corner to corner; the added pixel carries them to
            // the outer edge of the glyph box, since QRect's right and bottom lie one pixel inside
            // it.
            painter.drawLine(glyph.topLeft(), glyph.bottomRight() + QPoint(1, 1));
            painter.drawLine(glyph.bottomLeft() + QPoint(0, 1), glyph.topRight() + QPoint(1, 0));
        } else {
            // The minimise glyph is a 2-pixel bar along the glyph's bottom, at most 8 pixels wide,
            // drawn without antialiasing so its edges stay sharp.
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.fillRect(QRect(glyph.left(), glyph.bottom() - 1, qMin(glyph.width(), 8), 2), palette().color(QPalette::ButtonText));
        }
    }

private:
    void paintMenuIcon(QPainter& painter, const QRect& box)
    {
        // The icon is square, at most 16 pixels, centred in the button and nudged one pixel right
        // and down.
        const int side = qMin(16, qMin(box.width(), box.height()));
        const QRect icon(box.center().x() - side / 2 + 1, box.center().y() - side / 2 + 1, side, side);
        // A window shows the program's icon even before the window system
        // has it (the program hands it over once its main window is drawn).
        QIcon windowIcon = window()->windowIcon();
        if (windowIcon.isNull())
            windowIcon = ProgramIcon();
        if (!windowIcon.isNull()) {
            windowIcon.paint(&painter, icon);
            return;
        }
        // A small window: white face, blue caption strip, dark outline.
        const QRect frame = icon.adjusted(1, 2, -2, -2);
        painter.fillRect(frame, Qt::white);
        painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), 4), QColor(0, 0, 128));
        painter.setPen(QColor(64, 64, 64));
        painter.drawRect(frame);
        // Only the drawn small window shows the press, as an outline round the whole button; a
        // real icon gets no pressed look.
        if (isDown())
            painter.drawRect(box.adjusted(0, 0, -1, -1));
    }

    Kind m_kind;
};

// Sees the end of a resize through any size grip of a window with the kit's
// frame. The grip takes the mouse release itself, so the window never hears of
// it; one watcher on the application does. Where the grip hands the resize
// over to the window system and the release never comes back, the resize is
// taken as ended once the window stops changing and the button is up.
class SizeGripWatcher : public QObject {
public:
    // Made once, on the first bar built after the application object exists, and owned by the
    // application; every later call does nothing.
    static void ensureInstalled()
    {
        static SizeGripWatcher* watcher = nullptr;
        if (!watcher && qApp) {
            watcher = new SizeGripWatcher(qApp);
            qApp->installEventFilter(watcher);
        }
    }

protected:
    // Sees every object's events but takes none of them: it always returns false.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // A left press on any size grip records the window that grip resizes.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                if (auto* grip = qobject_cast<QSizeGrip*>(watched))
                    m_window = grip->window();
            }
            break;
        case QEvent::MouseButtonRelease:
            // A left release on a grip ends the recorded resize; releases elsewhere are ignored.
            if (m_window && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && qobject_cast<QSizeGrip*>(watched))
                finish();
            break;
        case QEvent::Resize:
            // Each resize of the recorded window restarts the 300 ms settle timer, so the timer
            // only runs out once resizing has paused.
            if (m_window && watched == m_window)
                m_settle.start();
            break;
        default:
            break;
        }
        return false;
    }

private:
    explicit SizeGripWatcher(QObject* parent)
        : QObject(parent)
    {
        m_settle.setSingleShot(true);
        m_settle.setInterval(300);
        // When the timer runs out with the left button still held the resize is going on, so it
        // waits another 300 ms; otherwise the resize is over.
        connect(&m_settle, &QTimer::timeout, this, [this] {
            if (QGuiApplication::mouseButtons() & Qt::LeftButton)
                m_settle.start();
            else
                finish();
        });
    }

    void finish()
    {
        m_settle.stop();
        // The window is forgotten before its bar is told, so later resizes no longer restart the
        // timer; a window without the kit's bar is simply dropped, and a deleted window has left
        // the guarded pointer null.
        QWidget* window = m_window;
        m_window = nullptr;
        if (KitTitleBar* bar = KitTitleBar::of(window))
            bar->finishUserMoveSize();
    }

    QPointer<QWidget> m_window;
    QTimer m_settle;
};

}  // namespace

KitTitleBar::KitTitleBar(QWidget* window)
    : QWidget(window)
    , m_window(window)
{
    setObjectName(QStringLiteral("titleBar"));
    setAccessibleName(QStringLiteral("Title bar"));
    // The bar paints its whole rectangle every time, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The height is fixed by updateMetrics; the width follows the window.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(BarMargin, BarMargin, BarMargin, BarMargin);
    row->setSpacing(0);

    m_menuButton = new CaptionButton(CaptionButton::Kind::Menu, this);
    m_menuButton->setObjectName(QStringLiteral("btnWindowMenu"));
    m_menuButton->setAccessibleName(QStringLiteral("Window menu"));
    // The menu opens on press; the point is in the button's coordinates, and since the button sits
    // BarMargin below the bar's top it lands on the bar's bottom edge. popup returns at once, so
    // the button is drawn up again while the menu is open.
    connect(m_menuButton, &QAbstractButton::pressed, this, [this] {
        showWindowMenu(m_menuButton->mapToGlobal(QPoint(0, height() - BarMargin)));
        m_menuButton->setDown(false);
    });
    row->addWidget(m_menuButton, 0, Qt::AlignVCenter);
    // The stretch pushes minimise and close to the right end of the bar.
    row->addStretch(1);

    m_minimizeButton = new CaptionButton(CaptionButton::Kind::Minimize, this);
    m_minimizeButton->setObjectName(QStringLiteral("btnMinimize"));
    m_minimizeButton->setAccessibleName(QStringLiteral("Minimize"));
    // Hidden until the frame style asks for it through setMinimizeButton.
    m_minimizeButton->hide();
    connect(m_minimizeButton, &QAbstractButton::clicked, this, [this] { m_window->showMinimized(); });
    row->addWidget(m_minimizeButton, 0, Qt::AlignVCenter);
    row->addSpacing(2);

    m_closeButton = new CaptionButton(CaptionButton::Kind::Close, this);
    m_closeButton->setObjectName(QStringLiteral("btnClose"));
    m_closeButton->setAccessibleName(QStringLiteral("Close"));
    connect(m_closeButton, &QAbstractButton::clicked, this, [this] { m_window->close(); });
    row->addWidget(m_closeButton, 0, Qt::AlignVCenter);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("mnuWindow"));

    // The desktop's key for the window menu.
    auto* menuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), m_window);
    // Bound to the window, the shortcut fires whichever of its controls has the focus; this menu
    // opens under the whole bar at its left end.
    connect(menuKey, &QShortcut::activated, this, [this] { showWindowMenu(mapToGlobal(QPoint(0, height()))); });

    // The bar follows its window's activation, title, icon and visibility through this filter.
    m_window->installEventFilter(this);
    SizeGripWatcher::ensureInstalled();

    m_activeLook = m_window->isActiveWindow();
    // The menu and the metrics come last, once all three buttons exist to be filled in and sized.
    rebuildMenu();
    updateMetrics();
}

KitTitleBar* KitTitleBar::of(const QWidget* window)
{
    if (!window)
        return nullptr;
    // findChildren searches all descendants, so a bar serving another window nested under this one
    // is skipped by checking which window each bar serves.
    const auto bars = window->findChildren<KitTitleBar*>();
    for (KitTitleBar* bar : bars) {
        if (bar->m_window == window)
            return bar;
    }
    return nullptr;
}

void KitTitleBar::setGradientStart(const QColor& color)
{
    m_gradientStart = color;
    update();
}

void KitTitleBar::setCaptionFont(const QFont& font)
{
    m_captionFont = font;
    // A new font can change the bar's height and with it every button's size.
    updateMetrics();
    update();
}

void KitTitleBar::setCaptionColor(const QColor& color)
{
    m_captionColor = color;
    update();
}

void KitTitleBar::setMinimizeButton(bool shown)
{
    m_minimizeButton->setVisible(shown);
}

bool KitTitleBar::hasMinimizeButton() const
{
    // isHidden rather than isVisible, so the answer holds before the window is shown.
    return !m_minimizeButton->isHidden();
}

void KitTitleBar::setMenuVariant(WindowMenuVariant variant)
{
    m_variant = variant;
    rebuildMenu();
}

void KitTitleBar::setCloseCommand(bool present)
{
    m_closeCommand = present;
    // Without the close command the close button goes too.
    m_closeButton->setVisible(present);
    rebuildMenu();
}

void KitTitleBar::rebuildMenu()
{
    // The menu is rebuilt from scratch on each change of variant or close command; clear drops the
    // old actions together with their connections.
    m_menu->clear();
    for (const WindowMenuItem item : WindowMenuItems(m_variant, m_closeCommand)) {
        if (item == WindowMenuItem::Separator) {
            m_menu->addSeparator();
            continue;
        }
        QAction* action = m_menu->addAction(WindowMenuItemText(item));
        // Each action carries its item's number as data, except About, which carries
        // AboutCommandId.
        action->setData(item == WindowMenuItem::About ? AboutCommandId : int(item));
        switch (item) {
        case WindowMenuItem::Move: action->setObjectName(QStringLiteral("mnWindowMove")); break;
        case WindowMenuItem::Size: action->setObjectName(QStringLiteral("mnWindowSize")); break;
        case WindowMenuItem::Minimize: action->setObjectName(QStringLiteral("mnWindowMinimize")); break;
        case WindowMenuItem::Close: action->setObjectName(QStringLiteral("mnWindowClose")); break;
        case WindowMenuItem::About: action->setObjectName(QStringLiteral("mnWindowAbout")); break;
        default: break;
        }
        // Move and Size take the mouse and keyboard; they start once the menu
        // has closed and given them back.
        connect(action, &QAction::triggered, this, [this, item] {
            QTimer::singleShot(0, this, [this, item] { runMenuItem(item); });
        });
    }
}

void KitTitleBar::runMenuItem(WindowMenuItem item)
{
    switch (item) {
    case WindowMenuItem::Move: beginMove(); break;
    case WindowMenuItem::Size: beginSize(); break;
    case WindowMenuItem::Minimize: m_window->showMinimized(); break;
    case WindowMenuItem::Close: m_window->close(); break;
    case WindowMenuItem::About: ShowAboutHook(); break;
    default: break;
    }
}

void KitTitleBar::showWindowMenu(const QPoint& globalPos)
{
    // No menu while Move or Size holds the mouse and keyboard.
    if (inMoveSizeMode())
        return;
    m_menu->popup(globalPos);
}

void KitTitleBar::setActiveLook(bool active)
{
    // Nothing is repainted when the look does not change.
    if (m_activeLook == active)
        return;
    m_activeLook = active;
    update();
}

QColor KitTitleBar::gradientEnd() const
{
    return palette().color(QPalette::Active, QPalette::Highlight);
}

QColor KitTitleBar::inactiveFill() const
{
    return palette().color(QPalette::Inactive, QPalette::Dark);
}

QColor KitTitleBar::inactiveCaptionColor() const
{
    return palette().color(QPalette::Inactive, QPalette::Window);
}

void KitTitleBar::updateMetrics()
{
    // Bar height is the font's line height plus 4, at least 20: a line of 22 gives 26, buttons 20
    // high, a 20 by 20 menu button and 22 by 20 minimise and close buttons; a line of 12 still
    // gives 20, buttons 14 high and a 16-pixel-wide menu button.
    const int barHeight = qMax(MinimumBarHeight, QFontMetrics(m_captionFont).height() + 4);
    setFixedHeight(barHeight);
    const int buttonHeight = barHeight - 2 * BarMargin;
    m_menuButton->setFixedSize(qMax(buttonHeight, 16), buttonHeight);
    m_minimizeButton->setFixedSize(buttonHeight + 2, buttonHeight);
    m_closeButton->setFixedSize(buttonHeight + 2, buttonHeight);
}

QRect KitTitleBar::captionRect() const
{
    // The caption ends at the first visible caption button, or at the margin when both are hidden,
    // and starts 5 pixels past the menu button.
    int right = width() - BarMargin;
    if (!m_minimizeButton->isHidden())
        right = m_minimizeButton->geometry().left();
    else if (!m_closeButton->isHidden())
        right = m_closeButton->geometry().left();
    const int left = m_menuButton->geometry().right() + 5;
    // Another 4 pixels stay free on the right, and a bar too narrow gives an empty rectangle,
    // never a negative width.
    return QRect(left, 0, qMax(0, right - 4 - left), height());
}

QFont KitTitleBar::shownCaptionFont() const
{
    const QString title = m_window->windowTitle();
    const int room = captionRect().width();
    QFont font = m_captionFont;
    // A font set in points has no pixel size of its own, so the pixel size it resolves to is used.
    int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // One pixel smaller at a time until the title fits or the floor is reached: a 14-pixel font on
    // a title that never fits ends at 10 pixels, and paintEvent elides the rest.
    while (pixels > CaptionFloorPixels && QFontMetrics(font).horizontalAdvance(title) > room) {
        --pixels;
        font.setPixelSize(pixels);
    }
    return font;
}

void KitTitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect bar = rect();
    if (m_activeLook) {
        // The gradient comes as bands of solid colour across the width, each filled the full
        // height of the bar.
        for (const CaptionBand& band : CaptionGradientBands(bar.width(), m_gradientStart, gradientEnd()))
            painter.fillRect(QRect(band.left, 0, band.right - band.left, bar.height()), band.color);
    } else {
        painter.fillRect(bar, inactiveFill());
    }
    const QRect caption = captionRect();
    const QFont font = shownCaptionFont();
    painter.setFont(font);
    painter.setPen(m_activeLook ? m_captionColor : inactiveCaptionColor());
    // Elision only cuts anything when even the font at its floor size is too wide for the caption
    // room.
    const QString text = QFontMetrics(font).elidedText(m_window->windowTitle(), Qt::ElideRight, caption.width());
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

void KitTitleBar::mousePressEvent(QMouseEvent* event)
{
    // In Move or Size a click with any button ends the mode and keeps where the window is.
    if (inMoveSizeMode()) {
        endMode(true);
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // The offset is taken once, at the press; each move then places the window so that the
        // mouse keeps that spot on it.
        m_dragOffset = DragGrabOffset(*m_window, *this, *event);
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void KitTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    if (inMoveSizeMode()) {
        // Mouse tracking is on during the mode, so moves arrive with no button held; the travel
        // since m_modeOrigin is added to m_modeBase.
        applyModeGeometry(global - m_modeOrigin);
        event->accept();
        return;
    }
    // A move without the left button held is not dragged, even if m_dragging is still set.
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        m_window->move(global - m_dragOffset);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void KitTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragging && event->button() == Qt::LeftButton) {
        m_dragging = false;
        // Where the mouse dropped the window, whether or not the window system
        // has reported the last move yet.
        const QPoint dropped = event->globalPosition().toPoint() - m_dragOffset;
        // The dropped place is paired with the window's current outer size.
        finishUserMoveSize(QRect(dropped, m_window->frameGeometry().size()));
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void KitTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    // The double click opens the About window; it never maximises or restores.
    m_dragging = false;
    event->accept();
    ShowAboutHook();
}

void KitTitleBar::contextMenuEvent(QContextMenuEvent* event)
{
    showWindowMenu(event->globalPos());
    event->accept();
}

void KitTitleBar::keyPressEvent(QKeyEvent* event)
{
    // Outside Move and Size, keys go on to the usual handling.
    if (!inMoveSizeMode()) {
        QWidget::keyPressEvent(event);
        return;
    }
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Left: step = {-KeyboardStep, 0}; break;
    case Qt::Key_Right: step = {KeyboardStep, 0}; break;
    case Qt::Key_Up: step = {0, -KeyboardStep}; break;
    case Qt::Key_Down: step = {0, KeyboardStep}; break;
    case Qt::Key_Return:
    // Enter keeps the new place and Esc puts the old one back; either ends the mode.
    case Qt::Key_Enter: endMode(true); break;
    case Qt::Key_Escape: endMode(false); break;
    default: break;
    }
    if (!step.isNull()) {
        // The keys move from where the window is now; the mouse goes on from here.
        m_modeBase = m_window->geometry();
        // Taking the cursor as the new origin means later mouse travel starts from the keyed
        // position instead of undoing it.
        m_modeOrigin = QCursor::pos();
        applyModeGeometry(step);
        // The base is read again after the step, since a resize may have been held to the window's
        // acceptable size; in Move, Left from a top-left of (100, 100) leaves the window at (92,
        // 100).
        m_modeBase = m_window->geometry();
    }
    event->accept();
}

bool KitTitleBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::ActivationChange:
            setActiveLook(m_window->isActiveWindow());
            // Losing activation while in Move or Size ends the mode, keeping where the window is.
            if (inMoveSizeMode() && !m_window->isActiveWindow())
                endMode(true);
            break;
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange:
            update();
            // The menu button repaints as well because it shows the window's icon.
            m_menuButton->update();
            break;
        case QEvent::Hide:
            if (inMoveSizeMode())
                endMode(true);
            break;
        default:
            break;
        }
    }
    // The base filter is asked, so the bar's watching takes no event away from its window.
    return QWidget::eventFilter(watched, event);
}

void KitTitleBar::beginMove()
{
    beginMode(Mode::Move);
}

void KitTitleBar::beginSize()
{
    beginMode(Mode::Size);
}

void KitTitleBar::beginMode(Mode mode)
{
    // Refused while a mode is already running or the window is hidden.
    if (inMoveSizeMode() || !m_window->isVisible())
        return;
    // A drag in progress is dropped, so the mode alone moves the window.
    m_dragging = false;
    m_mode = mode;
    // The starting geometry is kept for Esc and also serves as the first base.
    m_modeInitial = m_window->geometry();
    m_modeBase = m_modeInitial;
    m_modeOrigin = QCursor::pos();
    setMouseTracking(true);
    // The grab sends all mouse and key input to the bar until endMode, with a four-way arrow for
    // Move and a diagonal one for Size.
    grabMouse(mode == Mode::Move ? Qt::SizeAllCursor : Qt::SizeFDiagCursor);
    grabKeyboard();
}

void KitTitleBar::applyModeGeometry(const QPoint& delta)
{
    if (m_mode == Mode::Move) {
        m_window->move(m_modeBase.topLeft() + delta);
    } else if (m_mode == Mode::Size) {
        const QSize wanted(m_modeBase.width() + delta.x(), m_modeBase.height() + delta.y());
        // Size moves only the bottom-right corner; the wanted size is kept at least 1 by 1 and
        // then held to the window's limits: from 300 by 200 a travel of (-350, 10) asks for 1 by
        // 210 before those limits apply.
        m_window->resize(QLayout::closestAcceptableSize(m_window, wanted.expandedTo(QSize(1, 1))));
    }
}

void KitTitleBar::endMode(bool keep)
{
    if (!inMoveSizeMode())
        return;
    m_mode = Mode::None;
    releaseKeyboard();
    releaseMouse();
    setMouseTracking(false);
    // Esc also ends through finishUserMoveSize, so the restored place is pulled into the work area
    // too and the signal is sent.
    if (!keep)
        m_window->setGeometry(m_modeInitial);
    finishUserMoveSize();
}

// The window's current outer rectangle is taken as where the user left it.
void KitTitleBar::finishUserMoveSize() { finishUserMoveSize(m_window->frameGeometry()); }

void KitTitleBar::finishUserMoveSize(const QRect& outer)
{
    // KeepInWorkArea gives the top-left at which the rectangle lies inside the work area.
    const QPoint place = KeepInWorkArea(WorkArea(), outer.left(), outer.top(), outer.width(), outer.height());
    // The window is moved when that place differs from where the user put it or from where the
    // window stands now, since a drop can be ahead of the last move the window system reported;
    // the signal is emitted either way.
    if (place != outer.topLeft() || place != m_window->frameGeometry().topLeft())
        m_window->move(place);
    emit userMoveSizeFinished();
}
