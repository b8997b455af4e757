#include "kit/ShadowedLabel.h"

#include "picture/PictureRenderer.h"

#include <QEvent>
#include <QPainter>

namespace {

// The block's lines are placed inside the text rectangle by the label's
// horizontal alignment, as the picture places them.
int blockAlignment(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return 2;
    if (alignment & Qt::AlignRight)
        return 1;
    return 0;
}

}  // namespace

ShadowedLabel::ShadowedLabel(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void ShadowedLabel::setText(const QString& text)
{
    m_text = text;
    relayout();
}

void ShadowedLabel::setTextColor(const QColor& color)
{
    m_textColor = color;
    update();
}

void ShadowedLabel::setShadow(const QColor& color, int size, ShadowPosition position)
{
    m_shadowColor = color;
    m_shadowSize = size;
    m_shadowPosition = position;
    relayout();
}

void ShadowedLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QSize ShadowedLabel::textSize() const
{
    return labelSizeFor(block().extent(), m_shadowSize, m_shadowPosition);
}

void ShadowedLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        relayout();
    QWidget::changeEvent(event);
}

void ShadowedLabel::relayout()
{
    m_blockStale = true;
    updateGeometry();
    update();
}

const TextBlock& ShadowedLabel::block() const
{
    if (m_blockStale) {
        // Line breaks may come as CR alone, as the texts tables write them.
        m_block = TextBlock(m_text, font());
        m_blockStale = false;
    }
    return m_block;
}

void ShadowedLabel::paintEvent(QPaintEvent*)
{
    const QSize size = textSize();
    int left = 0;
    int top = 0;
    if (m_alignment & Qt::AlignHCenter)
        left = (width() - size.width()) / 2;
    else if (m_alignment & Qt::AlignRight)
        left = width() - size.width();
    if (m_alignment & Qt::AlignVCenter)
        top = (height() - size.height()) / 2;
    else if (m_alignment & Qt::AlignBottom)
        top = height() - size.height();

    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(left, top);
    // The picture's rule: the text one pixel in from the left, the shadow
    // copy under it at its offset.
    const int right = size.width() - 1;
    const int align = blockAlignment(m_alignment);
    const ShadowOffset offset = shadowOffset(m_shadowPosition, m_shadowSize);
    if (m_shadowSize > 0) {
        painter.setPen(m_shadowColor);
        block().draw(painter, 1 + offset.dx, right + offset.dx, offset.dy, align);
    }
    painter.setPen(m_textColor);
    block().draw(painter, 1, right, 0, align);
}
