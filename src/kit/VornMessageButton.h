#pragma once
// The push buttons of the kit's message box: a picture beside the caption, the
// caption's colour changing while the mouse is over the button, and a width
// of the caption's width plus room for the picture. They take no keyboard
// focus, so the box's own keys (Esc, F1) always reach the box.

#include <QColor>
#include <QIcon>
#include <QPushButton>

// The two pictures the box's buttons carry: the tick of "Yes" and the stop
// sign of the buttons that refuse or close.
enum class MessageGlyph { Yes, Abort };
inline constexpr int MessageGlyphSize = 18;
// Normal and disabled picture, each 18 x 18.
QIcon MessageButtonGlyph(MessageGlyph glyph);

class MessageBoxButton : public QPushButton {
    Q_OBJECT
public:
    explicit MessageBoxButton(QWidget* parent = nullptr);

    // The caption's colour away from the mouse, and while the mouse is over it.
    void setFontColor(const QColor& color);
    void setFontColorMove(const QColor& color);
    QColor fontColorMove() const { return m_colorMove; }
    // The colour the caption is drawn in now.
    QColor currentFontColor() const { return m_hovered ? m_colorMove : m_color; }
    bool hovered() const { return m_hovered; }

    // Sets the caption and makes the button as wide as the caption plus 32.
    void setCaption(const QString& caption);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color{Qt::black};
    QColor m_colorMove{Qt::white};
    bool m_hovered = false;
};
