#pragma once
// The frame every long-lived window of the program shares: the kit's painted
// title bar in place of the desktop's frame, a client area the window puts its
// controls into, and the key handling common to all windows.

#include "kit/VornUnitEx.h"

#include <QColor>
#include <QFont>
#include <QWidget>

class KitBorderResizer;
class KitTitleBar;
class QMenuBar;
class QSizeGrip;
class QVBoxLayout;

// How a window's frame looks and what its title bar offers.
struct KitFrameStyle {
    QColor gradientStart{0, 0, 255};
    QFont captionFont;
    QColor captionColor{255, 255, 255};
    bool minimizeButton = false;
    // A resizable window is resized from its edges and corners, and one
    // without a size grip of its own gets one in its bottom-right corner; the
    // menu variant decides whether Size is offered.
    bool resizable = false;
    WindowMenuVariant menuVariant = WindowMenuVariant::Plain;
    bool closeCommand = true;
};

class KitWindow : public QWidget {
    Q_OBJECT
public:
    explicit KitWindow(QWidget* parent = nullptr);

    QWidget* clientArea() const { return m_client; }
    // Puts a menu bar under the title bar, outside the client area.
    void setMenuBar(QMenuBar* bar);
    // Sizes the window so that its client area is exactly this size: the
    // window is that much larger by the title bar's (and menu bar's) height.
    void setClientSize(QSize size);
    void setTitleText(const QString& text);

    // Changing the caption font changes the title bar's height; the window's
    // height follows, so its client area keeps its size.
    void setFrameStyle(const KitFrameStyle& style);
    KitFrameStyle frameStyle() const;
    KitTitleBar* titleBar() const { return m_titleBar; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateCornerGrip();

    QVBoxLayout* m_layout = nullptr;
    KitTitleBar* m_titleBar = nullptr;
    KitBorderResizer* m_borderResizer = nullptr;
    QWidget* m_client = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QSizeGrip* m_cornerGrip = nullptr;
    KitFrameStyle m_style;
};
