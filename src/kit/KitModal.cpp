/*
 * Makes a window application-modal, shows it, and runs a local event loop that HideWatcher quits
 * when the window is hidden or destroyed. Afterwards the window's former modality comes back if
 * the window still exists.
 */
#include "kit/KitModal.h"

#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace {

// Ends the loop when the watched window is hidden (closing hides it) or destroyed.
class HideWatcher : public QObject {
public:
    explicit HideWatcher(QEventLoop& loop) : m_loop(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Destroy)
            m_loop.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& m_loop;
};

}  // namespace

void runModal(QWidget& window)
{
    // The window may be destroyed inside the loop; the guard then becomes null and the clean-up is
    // skipped.
    QPointer<QWidget> guard(&window);
    const Qt::WindowModality previous = window.windowModality();
    window.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    HideWatcher watcher(loop);
    window.installEventFilter(&watcher);
    window.show();
    // A window that did not become visible would send no Hide event to end the loop, so the loop
    // is not run.
    if (window.isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (guard) {
        guard->removeEventFilter(&watcher);
        guard->setWindowModality(previous);
    }
}
