#pragma once
// The preview label: its look, its laid-out text and its size. The size follows
// the sizing rule only at the moments the label re-sizes itself (a change of
// text, of any font property or of the shadow size); alignment, shadow
// position, shadow colour and background only repaint.

#include "picture/PictureRenderer.h"

class PreviewLabel {
public:
    PreviewLabel();

    const LabelLook& look() const { return m_look; }
    const TextBlock& block() const { return m_block; }
    QSize size() const { return m_size; }
    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }
    bool hasText() const { return !m_look.text.isEmpty(); }

    void setText(const QString& text);
    void setFont(const QFont& font);
    void setFontColor(Color color);
    void setAlignment(TextAlignment alignment);
    void setShadowSize(int size);
    void setShadowPos(ShadowPosition pos);
    void setShadowColor(Color color);
    void setBackground(Color color);
    // Only repaints: a transparent picture has the size of an opaque one.
    void setTransparent(bool transparent);

    // Takes every property of the look and re-sizes once.
    void setLook(const LabelLook& look);

    // Draws the label on its background colour, as an opaque picture is saved.
    void paint(QPainter& painter) const { drawLabel(painter, m_look, m_block, m_size); }
    // The part `region` (label coordinates) of the picture with its background
    // clear, as a transparent picture is saved (Format_ARGB32).
    QImage transparentPart(QRect region) const;
    QImage toImage() const { return renderLabel(m_look, m_block, m_size); }

private:
    void relayout();
    void resize();

    LabelLook m_look;
    TextBlock m_block;
    QSize m_size;
};
