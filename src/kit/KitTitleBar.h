#pragma once
// The title bar the kit paints on its windows in place of the desktop's frame:
// the gradient caption, the window-menu button with the trimmed window menu,
// and the close and minimise buttons. It moves its window itself, so the end
// of every move or size by the user is known and the window can be pulled back
// inside the work area. It serves any top-level widget it is put into.

#include "kit/VornUnitEx.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QAbstractButton;
class QMenu;

class KitTitleBar : public QWidget {
    Q_OBJECT
public:
    // The bar acts on `window`, the top-level widget it is shown in.
    explicit KitTitleBar(QWidget* window);

    // The bar of a window that carries the kit's frame, else null.
    static KitTitleBar* of(const QWidget* window);

    QWidget* frameWindow() const { return m_window; }

    void setGradientStart(const QColor& color);
    QColor gradientStart() const { return m_gradientStart; }
    // The caption font sets the bar's height.
    void setCaptionFont(const QFont& font);
    QFont captionFont() const { return m_captionFont; }
    // The font the caption is drawn in: the caption font, or a smaller size
    // of it when the whole caption would not fit the bar otherwise (narrow
    // tool windows), never below CaptionFloorPixels; past that it is cut
    // with an ellipsis.
    QFont shownCaptionFont() const;
    static constexpr int CaptionFloorPixels = 10;
    void setCaptionColor(const QColor& color);
    QColor captionColor() const { return m_captionColor; }
    void setMinimizeButton(bool shown);
    bool hasMinimizeButton() const;

    // The window menu's make-up. Without the close command the menu has no
    // Close item and the bar no close button.
    void setMenuVariant(WindowMenuVariant variant);
    WindowMenuVariant menuVariant() const { return m_variant; }
    void setCloseCommand(bool present);
    bool hasCloseCommand() const { return m_closeCommand; }
    QMenu* windowMenu() const { return m_menu; }
    void showWindowMenu(const QPoint& globalPos);

    // Active windows show the gradient, inactive ones a plain fill; follows
    // the window's activation, and can be set directly.
    void setActiveLook(bool active);
    bool activeLook() const { return m_activeLook; }

    // The colours the bar paints with, from the window's palette: the
    // gradient ends in the active highlight; an inactive bar is filled with
    // the inactive dark shade and captioned in the inactive window colour.
    QColor gradientEnd() const;
    QColor inactiveFill() const;
    QColor inactiveCaptionColor() const;

    // Move and Size from the window menu: the mouse (no button needed) or the
    // arrow keys move the window or its bottom-right corner; Enter or a click
    // ends, Esc puts the window back where it was.
    void beginMove();
    void beginSize();
    bool inMoveSizeMode() const { return m_mode != Mode::None; }

    // The end of a move or size by the user: the window is pulled back inside
    // the work area (KeepInWorkArea on its outer rectangle).
    void finishUserMoveSize();
    // The same for a window the user has put at `outer`.
    void finishUserMoveSize(const QRect& outer);

signals:
    void userMoveSizeFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Mode { None, Move, Size };

    void rebuildMenu();
    void runMenuItem(WindowMenuItem item);
    void updateMetrics();
    void beginMode(Mode mode);
    void applyModeGeometry(const QPoint& delta);
    void endMode(bool keep);
public:
    // The room the caption is drawn in, between the menu button and the
    // first caption button.
    QRect captionRect() const;

private:
    QWidget* m_window = nullptr;
    QAbstractButton* m_menuButton = nullptr;
    QAbstractButton* m_minimizeButton = nullptr;
    QAbstractButton* m_closeButton = nullptr;
    QMenu* m_menu = nullptr;

    QColor m_gradientStart{0, 0, 255};
    QFont m_captionFont;
    QColor m_captionColor{255, 255, 255};
    WindowMenuVariant m_variant = WindowMenuVariant::Plain;
    bool m_closeCommand = true;
    bool m_activeLook = false;

    bool m_dragging = false;
    QPoint m_dragOffset;  // the mouse's place in the window's outer rectangle at the press

    Mode m_mode = Mode::None;
    QRect m_modeInitial;  // where Esc puts the window back
    QRect m_modeBase;     // the geometry the mouse's travel is added to
    QPoint m_modeOrigin;  // where the mouse was when the base was taken
};
