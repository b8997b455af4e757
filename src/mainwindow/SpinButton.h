#pragma once
// The size spin button (btnSize): one square split by its diagonal from the
// bottom-left to the top-right corner. A press in the upper-left triangle counts
// up, in the lower-right triangle down: once at once, then, while the mouse
// button is held, again after 400 ms and every 100 ms after that.

#include <QTimer>
#include <QWidget>

#include <functional>

class SpinButton : public QWidget {
    Q_OBJECT
public:
    static constexpr int FirstRepeatMs = 400;
    static constexpr int RepeatMs = 100;

    explicit SpinButton(QWidget* parent = nullptr);

    // Whether a point of a square of this size lies in the upper-left (up) half.
    static bool isUpperHalf(QPoint point, QSize size);

    bool isRepeating() const { return m_repeat.isActive(); }

    // One step up or down, as a short press in that half does.
    void stepOnce(bool up);
    // The number the button counts, for accessibility clients; 0 until given.
    std::function<int()> valueSource;
    int value() const { return valueSource ? valueSource() : 0; }
    int maximum() const { return m_maximum; }
    void setMaximum(int maximum) { m_maximum = maximum; }

signals:
    void topClick();
    void bottomClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void step();
    void stop();

    QTimer m_repeat;
    bool m_up = true;
    bool m_pressed = false;
    int m_maximum = 0;
};
