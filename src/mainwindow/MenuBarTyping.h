#pragma once
// After Esc closes a drop-down menu the menu bar keeps its item highlighted
// and holds the keyboard, so that the arrows can go on through the menus. A
// character typed then is not meant for the menus (no item of the bar has it
// as its access key): it ends the bar's keyboard mode and goes to the control
// that had the focus before, as if the bar had never taken it.

#include <QObject>

class QMenuBar;

class MenuBarTyping : public QObject {
    Q_OBJECT
public:
    explicit MenuBarTyping(QMenuBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenuBar* m_bar;
};
