#include "mainwindow/HintRelay.h"

#include "mainwindow/HintText.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QWidget>

HintRelay::HintRelay(Sink sink, QObject* parent)
    : QObject(parent)
    , m_sink(std::move(sink))
{
    qApp->installEventFilter(this);
}

HintRelay::~HintRelay()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

QString HintRelay::hintAt(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QString hint = controlHint(w);
        if (!hint.isEmpty())
            return hint;
        if (w->isWindow())
            break;
    }
    return QString();
}

bool HintRelay::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    // While a menu is open its highlighted item holds the status line.
    if (qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Enter:
        changeTo(hintAt(widget));
        break;
    case QEvent::Leave:
        // Leaving a control puts the mouse over its parent; leaving a window, over nothing of ours.
        changeTo(widget->isWindow() ? QString() : hintAt(widget->parentWidget()));
        break;
    default:
        break;
    }
    return false;
}

void HintRelay::changeTo(const QString& hint)
{
    if (hint == m_current)
        return;
    m_current = hint;
    if (m_sink)
        m_sink(longHint(hint));
}
