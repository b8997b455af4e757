#pragma once
// Lets the user resize a sizable kit window from its four edges and corners,
// as on the desktop's own frames: near the border the mouse shows the sizing
// cursor, a drag moves the grabbed edges, the window keeps its minimum size,
// and when the button is released the window is pulled back inside the work
// area. The window's controls reach to its edges, so the border is watched
// over every widget of the window.

#include <QObject>
#include <QPoint>
#include <QRect>

class QMouseEvent;
class QWidget;

class KitBorderResizer : public QObject {
    Q_OBJECT
public:
    explicit KitBorderResizer(QWidget* window);
    ~KitBorderResizer() override;

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    bool resizing() const { return m_edges != 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int edgesUnder(const QWidget& receiver, const QMouseEvent* event) const;
    void showSizingCursor(int edges);
    void follow(const QMouseEvent* event);
    void finish();

    QWidget* m_window;
    bool m_enabled = false;
    int m_edges = 0;        // the grabbed edges while resizing
    QRect m_start;          // the window's outer rectangle at the press
    QPoint m_pressGlobal;   // the mouse on the screen at the press
    int m_cursorEdges = 0;  // the edges whose sizing cursor shows
};
