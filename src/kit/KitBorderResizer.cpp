/*
 * Watches every widget's mouse events application-wide while enabled. BorderEdgesAt hit-tests the
 * window's border at the offset DragGrabOffset gives. A left press on an edge records the start
 * rectangle and the press point. Later moves resize through BorderResized, and a left release
 * finishes and tells the window's KitTitleBar. The sizing cursor is one pushed override cursor,
 * tracked by m_cursorEdges.
 */
#include "kit/KitBorderResizer.h"

#include "kit/BorderResize.h"
#include "kit/DragGrab.h"
#include "kit/KitTitleBar.h"

#include <QApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QWidget>

namespace {

// For example, EdgeRight | EdgeTop has no left but does have a top; the two differ, so the cursor
// is the rising diagonal, SizeBDiagCursor.
Qt::CursorShape sizingCursor(int edges)
{
    const bool horizontal = edges & (EdgeLeft | EdgeRight);
    const bool vertical = edges & (EdgeTop | EdgeBottom);
    if (horizontal && vertical) {
        // Top-left and bottom-right share the falling diagonal.
        const bool falling = ((edges & EdgeLeft) != 0) == ((edges & EdgeTop) != 0);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    // One axis only. This is never reached with zero edges, because showSizingCursor calls it only
    // for nonzero edges.
    return horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

}  // namespace

KitBorderResizer::KitBorderResizer(QWidget* window)
    : QObject(window)
    , m_window(window)
{
}

KitBorderResizer::~KitBorderResizer()
{
    // Disabling removes the application filter and pops any override cursor this resizer pushed.
    setEnabled(false);
}

void KitBorderResizer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled) {
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
        m_edges = 0;
        showSizingCursor(0);
    }
}

int KitBorderResizer::edgesUnder(const QWidget& receiver, const QMouseEvent* event) const
{
    // A maximized or full-screen window has no border to size.
    if (m_window->isMaximized() || m_window->isFullScreen())
        return 0;
    return BorderEdgesAt(m_window->frameGeometry().size(), DragGrabOffset(*m_window, receiver, *event));
}

void KitBorderResizer::showSizingCursor(int edges)
{
    if (edges == m_cursorEdges)
        return;
    // At most one override cursor is on the stack. It is replaced while one shows, pushed when
    // none does, and popped when it should go; m_cursorEdges is nonzero exactly while it is
    // pushed, which keeps the stack balanced.
    if (m_cursorEdges != 0 && edges != 0)
        QGuiApplication::changeOverrideCursor(sizingCursor(edges));
    else if (edges != 0)
        QGuiApplication::setOverrideCursor(sizingCursor(edges));
    else
        QGuiApplication::restoreOverrideCursor();
    m_cursorEdges = edges;
}

void KitBorderResizer::follow(const QMouseEvent* event)
{
    // The smallest size the window's own limits and its layout accept.
    const QSize minimum = QLayout::closestAcceptableSize(m_window, QSize(1, 1));
    // Example: a press at (500, 300) and the mouse at (520, 290) give a travel of (20, -10), which
    // BorderResized applies to the grabbed edges of m_start.
    const QPoint travel = event->globalPosition().toPoint() - m_pressGlobal;
    const QRect wanted = BorderResized(m_start, m_edges, travel, minimum, m_window->maximumSize());
    // The geometry is set only when it changes.
    if (wanted != m_window->geometry())
        m_window->setGeometry(wanted);
}

void KitBorderResizer::finish()
{
    m_edges = 0;
    showSizingCursor(0);
    if (KitTitleBar* bar = KitTitleBar::of(m_window))
        bar->finishUserMoveSize();
}

bool KitBorderResizer::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
        && type != QEvent::MouseButtonDblClick && type != QEvent::Leave)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);

    // During a resize, every mouse event is swallowed except Leave, including presses and other
    // buttons' releases.
    if (resizing()) {
        // The whole drag belongs to the resize, whichever widget the mouse is over.
        if (type == QEvent::MouseMove) {
            follow(static_cast<QMouseEvent*>(event));
        } else if (type == QEvent::MouseButtonRelease
                   && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // The release point is applied before finishing, so the last bit of movement is kept.
            follow(static_cast<QMouseEvent*>(event));
            finish();
        }
        return type != QEvent::Leave;
    }

    // Events for other windows, or for this window while it is hidden, pass through untouched.
    if (widget->window() != m_window || !m_window->isVisible()) {
        if (type == QEvent::MouseMove && m_cursorEdges != 0)
            showSizingCursor(0);  // the mouse went from the border straight to another window
        return false;
    }
    if (type == QEvent::Leave) {
        // Only the window's own Leave clears the cursor. A child's Leave as the mouse moves
        // between controls does not.
        if (widget == m_window)
            showSizingCursor(0);
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    const int edges = edgesUnder(*widget, mouse);
    // The hover cursor follows only when no button is held, so a drag inside a control leaves the
    // cursor alone.
    if (type == QEvent::MouseMove && mouse->buttons() == Qt::NoButton) {
        showSizingCursor(edges);
        return false;
    }
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton && edges != 0) {
        m_edges = edges;
        // Where the window really is, from the press (the window's frameless:
        // its outer rectangle is its geometry).
        m_pressGlobal = mouse->globalPosition().toPoint();
        // The outer top-left is the press point minus the grab offset. For example, (500, 300)
        // with an offset of (3, 120) gives (497, 180).
        m_start = QRect(m_pressGlobal - DragGrabOffset(*m_window, *widget, *mouse), m_window->size());
        showSizingCursor(edges);
        // Consuming the press keeps it from the control under the border.
        return true;
    }
    // A double click on the border is no click on the control under it.
    return type == QEvent::MouseButtonDblClick && edges != 0;
}
