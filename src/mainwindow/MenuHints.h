#pragma once
// The hint of what is highlighted in the menus: the item highlighted deepest
// along the open menus (a hot or open menu-bar title, an item of its
// drop-down, an item of a submenu), enabled or not. When a submenu closes its
// parent's highlighted item speaks again; when nothing is highlighted the
// hint is empty.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QMenu;
class QMenuBar;

// The whole hint text of the highlighted item, starting from the bar and from
// any visible popup menu that does not hang from it.
QString HighlightedMenuHint(const QMenuBar* bar, const QList<const QMenu*>& popups);

class MenuHints : public QObject {
    Q_OBJECT
public:
    using Sink = std::function<void(const QString& hint)>;

    MenuHints(QMenuBar* bar, Sink sink);
    // Watches one more menu: a drop-down, a submenu or a popup of its own.
    void watch(QMenu* menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The highlight settles once the menus have handled the event that moved
    // it (a submenu closes after its parent has highlighted the next item).
    void changed();
    void report();

    QPointer<QMenuBar> m_bar;
    QList<QPointer<QMenu>> m_menus;
    Sink m_sink;
    bool m_pending = false;
};
