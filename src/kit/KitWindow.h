#pragma once
// The frame every long-lived window of the program shares: a client area the
// window puts its controls into, and the key handling common to all windows.

#include <QWidget>

class QVBoxLayout;

class KitWindow : public QWidget {
    Q_OBJECT
public:
    explicit KitWindow(QWidget* parent = nullptr);

    QWidget* clientArea() const { return m_client; }
    // Sizes the window so that its client area is exactly this size.
    void setClientSize(QSize size);
    void setTitleText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QVBoxLayout* m_layout = nullptr;
    QWidget* m_client = nullptr;
};
