/*
 * Keeps a label's look, its laid-out text block and its size in step. Setters that change the text
 * or font call relayout and then resize, in that order, because resize reads the new block's
 * extent. The font colour and shadow size setters only re-size. The other setters only store the
 * value, leaving the size as it was.
 */
#include "picture/PreviewLabel.h"

#include "picture/encoders/PixelAlpha.h"

#include <QPainter>

PreviewLabel::PreviewLabel()
{
    relayout();
    resize();
}

void PreviewLabel::setText(const QString& text)
{
    m_look.text = text;
    relayout();
    resize();
}

void PreviewLabel::setFont(const QFont& font)
{
    m_look.font = font;
    relayout();
    resize();
}

void PreviewLabel::setFontColor(Color color)
{
    // A font property: the label re-sizes, although the colour cannot change the size.
    m_look.fontColor = color;
    resize();
}

void PreviewLabel::setAlignment(TextAlignment alignment) { m_look.alignment = alignment; }

void PreviewLabel::setShadowSize(int size)
{
    m_look.shadowSize = size;
    resize();
}

void PreviewLabel::setShadowPos(ShadowPosition pos) { m_look.shadowPos = pos; }
void PreviewLabel::setShadowColor(Color color) { m_look.shadowColor = color; }
void PreviewLabel::setBackground(Color color) { m_look.background = color; }
void PreviewLabel::setTransparent(bool transparent) { m_look.transparent = transparent; }

QImage PreviewLabel::transparentPart(QRect region) const
{
    // Each drawing covers just region: the translation moves the region's top-left corner to the
    // image's origin.
    const auto drawPart = [&](const LabelLook& look) {
        QImage part(region.size(), QImage::Format_RGB32);
        QPainter painter(&part);
        painter.translate(-region.topLeft());
        drawLabel(painter, look, m_block, m_size);
        return part;
    };
    // These are the same two drawings renderPicture makes, the look and its coverage, limited to
    // the region.
    return transparentPicture(drawPart(m_look), drawPart(coverageLook(m_look)),
                              qRgb(redOf(m_look.background), greenOf(m_look.background), blueOf(m_look.background)));
}

void PreviewLabel::setLook(const LabelLook& look)
{
    m_look = look;
    relayout();
    resize();
}

void PreviewLabel::relayout() { m_block = TextBlock(m_look.text, m_look.font, &m_block); }

void PreviewLabel::resize() { m_size = labelSizeFor(m_block.extent(), m_look.shadowSize, m_look.shadowPos); }
