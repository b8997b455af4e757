/*
 * Tracks the highlighted menu item and passes its status tip to a sink. The bar's and watched
 * menus' hover, show and hide signals, and mouse, leave, key and hide events on them, all call
 * changed. Changed queues at most one report per pass of the event loop. Report gathers the
 * watched menus that do not hang from the bar as free popups, then walks from the bar's active
 * title down through the open submenus to the deepest highlighted item.
 */
#include "mainwindow/MenuHints.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

const QMenu* openMenuOf(const QAction* item)
{
    const QMenu* menu = item ? item->menu() : nullptr;
    return menu && menu->isVisible() ? menu : nullptr;
}

}  // namespace

QString HighlightedMenuHint(const QMenuBar* bar, const QList<const QMenu*>& popups)
{
    const QAction* item = bar ? bar->activeAction() : nullptr;
    const QMenu* open = openMenuOf(item);
    if (!item) {
        // With no bar title active, the last visible popup in the list is the one followed.
        for (const QMenu* popup : popups)
            if (popup && popup->isVisible())
                open = popup;
    }
    while (open) {
        const QAction* highlighted = open->activeAction();
        if (!highlighted)
            break;
        item = highlighted;
        open = openMenuOf(highlighted);
    }
    // A separator, or no highlighted item, gives an empty hint.
    return item && !item->isSeparator() ? item->statusTip() : QString();
}

MenuHints::MenuHints(QMenuBar* bar, Sink sink)
    : QObject(bar)
    , m_bar(bar)
    , m_sink(std::move(sink))
{
    connect(bar, &QMenuBar::hovered, this, &MenuHints::changed);
    bar->installEventFilter(this);
}

void MenuHints::watch(QMenu* menu)
{
    if (m_menus.contains(menu))
        return;
    m_menus.append(menu);
    connect(menu, &QMenu::hovered, this, &MenuHints::changed);
    connect(menu, &QMenu::aboutToShow, this, &MenuHints::changed);
    connect(menu, &QMenu::aboutToHide, this, &MenuHints::changed);
    menu->installEventFilter(this);
}

bool MenuHints::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // Moving onto a separator, off the items or off the bar highlights
    // nothing, and no menu says so.
    case QEvent::MouseMove:
    case QEvent::Leave:
    case QEvent::KeyPress:
    case QEvent::Hide:
        changed();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void MenuHints::changed()
{
    // Repeated events before the queued report runs collapse into one report.
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, &MenuHints::report);
}

void MenuHints::report()
{
    m_pending = false;
    QList<const QMenu*> popups;
    for (const QPointer<QMenu>& menu : m_menus)
        if (menu && !menu->menuAction()->associatedObjects().contains(m_bar.data()))
            popups.append(menu);
    if (m_sink)
        m_sink(HighlightedMenuHint(m_bar, popups));
}
