#pragma once
// The program's push button: a picture beside the caption, centred as one.
// While the mouse is over the button its caption takes the hover colour and
// font style, and gets its own back when the mouse leaves. A disabled button
// draws its caption grey and its picture in the disabled state. Every push
// button of the program's windows is one.

#include "kit/HoverStyle.h"

#include <QPushButton>

class TVornBitBtn : public QPushButton {
    Q_OBJECT
public:
    explicit TVornBitBtn(QWidget* parent = nullptr);

    // The font's colour: the caption's colour as drawn now, the hover colour
    // while the mouse is over the button. A colour given while the mouse is
    // over it shows once the mouse has left.
    QColor fontColor() const { return m_color; }
    void setFontColor(const QColor& color);

    // The hover look; a new one takes effect at the mouse's next entry.
    QColor fontColorMove() const { return m_look.colorMove; }
    void setFontColorMove(const QColor& color);
    HoverFontStyle fontStyleMove() const { return m_look.styleMove; }
    void setFontStyleMove(const HoverFontStyle& style);
    bool hovered() const { return m_look.hovered(); }

    // A glyph of two square pictures side by side: the normal one, then the
    // disabled one (the standard pictures of ButtonGlyph are such).
    void setGlyph(const QPixmap& twoStates);
    // A single picture that the toolkit greys when the button is disabled.
    void setPicture(const QIcon& picture, QSize size);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color{Qt::black};
    HoverLook m_look;
};
