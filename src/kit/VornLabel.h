#pragma once
// A clickable text of the kit's windows: while the mouse is over it the text
// takes the hover colour and font style, and gets its own look back when the
// mouse leaves. A disabled label draws its text grey and takes no clicks.

#include "kit/HoverStyle.h"

#include <QLabel>

class TVornLabel : public QLabel {
    Q_OBJECT
public:
    explicit TVornLabel(QWidget* parent = nullptr);

    // The font's colour: the text's colour as drawn now, the hover colour
    // while the mouse is over the label. A colour given while the mouse is
    // over it shows once the mouse has left.
    QColor fontColor() const;
    void setFontColor(const QColor& color);

    // The hover look; a new one takes effect at the mouse's next entry.
    QColor fontColorMove() const { return m_look.colorMove; }
    void setFontColorMove(const QColor& color);
    HoverFontStyle fontStyleMove() const { return m_look.styleMove; }
    void setFontStyleMove(const HoverFontStyle& style);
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
    void showColor(const QColor& color);

    HoverLook m_look;
    bool m_pressed = false;
    int m_tag = 0;
};
