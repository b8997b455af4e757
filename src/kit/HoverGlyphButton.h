#pragma once
// A push button with a caption and a picture whose caption takes the hover
// colour and font style while the mouse is over it. The picture has a normal
// and a disabled state.

#include "kit/HoverStyle.h"

#include <QPushButton>

class HoverGlyphButton : public QPushButton {
    Q_OBJECT
public:
    explicit HoverGlyphButton(QWidget* parent = nullptr);

    // The caption's colour while the mouse is not over the button.
    void setTextColor(const QColor& color);
    QColor textColor() const;

    void setFontColorMove(const QColor& color) { m_look.colorMove = color; }
    QColor fontColorMove() const { return m_look.colorMove; }
    void setFontStyleMove(const HoverFontStyle& style) { m_look.styleMove = style; }
    HoverFontStyle fontStyleMove() const { return m_look.styleMove; }
    bool hovered() const { return m_look.hovered(); }

    // The two states of the picture, shown beside the caption.
    void setGlyph(const QPixmap& normal, const QPixmap& disabled);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void showLook(const QColor& color, const QFont& font);

    HoverLook m_look;
};
