/*
 * Draws the message box's two button pictures and the button that shows them. MessageButtonGlyph
 * paints a normal and a grey variant into one icon. MessageBoxButton paints its bevel through the
 * style with text and icon removed, then draws the picture and caption itself, taking the
 * caption's colour from the hover state that enter and leave events keep.
 */
#include "kit/VornMessageButton.h"

#include "kit/VornMessageRules.h"

#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>

namespace {

// Any glyph other than Yes gets the stop sign, a 15-pixel disc with a cross; the tick is a 3-pixel
// round-capped stroke, and disabled variants are grey.
QPixmap glyphPixmap(MessageGlyph glyph, bool enabled)
{
    QPixmap pixmap(MessageGlyphSize, MessageGlyphSize);
    // A new pixmap's contents are undefined, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (glyph == MessageGlyph::Yes) {
        QPainterPath tick;
        tick.moveTo(3, 9.5);
        tick.lineTo(7.5, 14);
        tick.lineTo(15, 4);
        painter.setPen(QPen(enabled ? QColor(0, 128, 0) : QColor(128, 128, 128), 3, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.drawPath(tick);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(enabled ? QColor(192, 0, 0) : QColor(128, 128, 128));
        painter.drawEllipse(QRectF(1.5, 1.5, 15, 15));
        painter.setPen(QPen(enabled ? Qt::white : QColor(224, 224, 224), 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(6, 6), QPointF(12, 12));
        painter.drawLine(QPointF(12, 6), QPointF(6, 12));
    }
    return pixmap;
}

constexpr int GlyphSpacing = 4;

}  // namespace

QIcon MessageButtonGlyph(MessageGlyph glyph)
{
    QIcon icon;
    icon.addPixmap(glyphPixmap(glyph, true), QIcon::Normal);
    icon.addPixmap(glyphPixmap(glyph, false), QIcon::Disabled);
    return icon;
}

MessageBoxButton::MessageBoxButton(QWidget* parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Neither default nor auto-default, so pressing Enter in the dialog triggers no button through
    // default-button handling.
    setAutoDefault(false);
    setDefault(false);
    setIconSize(QSize(MessageGlyphSize, MessageGlyphSize));
}

void MessageBoxButton::setFontColor(const QColor& color)
{
    m_color = color;
    update();
}

void MessageBoxButton::setFontColorMove(const QColor& color)
{
    m_colorMove = color;
    update();
}

void MessageBoxButton::setCaption(const QString& caption)
{
    setText(caption);
    // Measured with the button's current font, so the font should be set before the caption; a
    // 40-pixel caption gives 72 x 25.
    resize(fontMetrics().horizontalAdvance(caption) + MessageButtonExtraWidth, MessageButtonHeight);
}

void MessageBoxButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QPushButton::enterEvent(event);
}

void MessageBoxButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QPushButton::leaveEvent(event);
}

void MessageBoxButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Cleared so the style paints only the bevel; the code below draws the picture and caption in
    // the button's own colours.
    option.text.clear();
    option.icon = QIcon();
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

    // The picture and the caption side by side, centred as one; a pressed
    // button moves them by a pixel.
    const int textWidth = fontMetrics().horizontalAdvance(text());
    const int glyphWidth = icon().isNull() ? 0 : MessageGlyphSize + GlyphSpacing;
    const int shift = isDown() ? 1 : 0;
    // With width 100, a 40-pixel caption and a picture taking 18 + 4 = 22, x is 19: the picture
    // sits at 19 and the caption at 41, one pixel further when pressed.
    int x = (width() - glyphWidth - textWidth) / 2 + shift;
    if (glyphWidth > 0) {
        const QPixmap glyph = icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
        painter.drawPixmap(x, (height() - MessageGlyphSize) / 2 + shift, glyph);
        x += glyphWidth;
    }
    painter.setPen(isEnabled() ? currentFontColor() : palette().color(QPalette::Disabled, QPalette::ButtonText));
    // The rectangle starts at shift, so vertical centring also moves a pressed caption down one
    // pixel.
    painter.drawText(QRect(x, shift, textWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     text());
}
