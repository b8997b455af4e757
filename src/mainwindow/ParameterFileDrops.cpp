/*
 * Lets watched widgets take a drop of exactly one local file and pass its path to a load callback.
 * The filter accepts drag enter and move events for such data as a copy. On the drop it queues the
 * load until after the event has returned. Any other data falls through to the widget.
 */
#include "mainwindow/ParameterFileDrops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

QString droppedParameterFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    // Two files, or one remote address, give an empty path.
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return {};
    return urls.constFirst().toLocalFile();
}

ParameterFileDrops::ParameterFileDrops(QObject* parent, Load load)
    : QObject(parent)
    , m_load(std::move(load))
{
}

void ParameterFileDrops::watch(QWidget* widget)
{
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

bool ParameterFileDrops::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = droppedParameterFile(drop->mimeData());
        if (path.isEmpty())
            break;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // Loaded once the drag has ended: the load may ask about unsaved
        // changes or report a refused file in a box of its own.
        if (event->type() == QEvent::Drop)
            QTimer::singleShot(0, this, [this, path] { m_load(path); });
        // Returning true hides the event from the widget, so the memo never inserts the file's
        // path as text.
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
