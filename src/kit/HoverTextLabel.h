#pragma once
// A clickable text of the kit's windows: while the mouse is over it the text
// takes the hover colour and font style, and gets its own look back when the
// mouse leaves. A disabled label draws its text grey and takes no clicks.

#include "kit/HoverStyle.h"

#include <QLabel>

class HoverTextLabel : public QLabel {
    Q_OBJECT
public:
    explicit HoverTextLabel(QWidget* parent = nullptr);

    // The colour of the text while the mouse is not over it.
    void setTextColor(const QColor& color);
    QColor textColor() const;

    // Take effect at the next entry of the mouse.
    void setFontColorMove(const QColor& color) { m_look.colorMove = color; }
    QColor fontColorMove() const { return m_look.colorMove; }
    void setFontStyleMove(const HoverFontStyle& style) { m_look.styleMove = style; }
    HoverFontStyle fontStyleMove() const { return m_look.styleMove; }
    bool hovered() const { return m_look.hovered(); }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showLook(const QColor& color, const QFont& font);

    HoverLook m_look;
    bool m_pressed = false;
    int m_tag = 0;
};
