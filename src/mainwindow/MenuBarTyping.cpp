/*
 * Passes a printable character typed while the menu bar holds the keyboard to the window's focused
 * control, unless the character is one of the bar's access keys. The filter is a child of the bar
 * and is installed on it at construction. It first sends the bar an Esc so the bar gives up the
 * focus, then resends a copy of the key to whichever control has the focus afterwards.
 */
#include "mainwindow/MenuBarTyping.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace {

bool isAccessKeyOf(const QMenuBar* bar, int key)
{
    for (const QAction* item : bar->actions())
        if (!item->isSeparator() && QKeySequence::mnemonic(item->text()) == QKeySequence(Qt::ALT | key))
            return true;
    return false;
}

bool isTypedCharacter(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return !key.text().isEmpty() && key.text().at(0).isPrint() && !(key.modifiers() & commands);
}

}  // namespace

MenuBarTyping::MenuBarTyping(QMenuBar* bar)
    : QObject(bar)
    , m_bar(bar)
{
    bar->installEventFilter(this);
}

bool MenuBarTyping::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_bar || event->type() != QEvent::KeyPress || !m_bar->hasFocus()
        || QApplication::activePopupWidget())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!isTypedCharacter(*key) || isAccessKeyOf(m_bar, key->key()))
        return false;
    // The bar's own Esc leaves its keyboard mode and gives the focus back.
    QKeyEvent leave(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(m_bar, &leave);
    QWidget* focused = m_bar->window()->focusWidget();
    if (focused && focused != m_bar) {
        QKeyEvent typed(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                        ushort(key->count()));
        QApplication::sendEvent(focused, &typed);
    }
    // True swallows the original key, so the bar never acts on it.
    return true;
}
