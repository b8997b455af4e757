/*
 * Implements TVornBitBtn, a QPushButton that paints its own picture and caption over the style's
 * bevel. The colour setters and the enter and leave events go through HoverLook, which decides
 * when the caption colour and font change. On entry m_color and the font take the hover look, and
 * on leave they get their own back. paintEvent draws the bevel without text or icon, then the
 * picture and caption centred as one, and then the focus frame when the button has focus.
 */
#include "kit/VornBitBtn.h"

#include "kit/VornCursor.h"

#include <QEnterEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace {
// The gap between picture and caption, used only when the button has both.
constexpr int GlyphSpacing = 4;
// The desktop's grey of disabled texts.
const QColor DisabledText(128, 128, 128);
}  // namespace

TVornBitBtn::TVornBitBtn(QWidget* parent)
    : QPushButton(parent)
{
    SetProgramCursor(this, cur3DHand);
    // The kit's windows are worked with the mouse and their own keys (Esc,
    // F1); a window whose buttons should take the keyboard says so.
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    setDefault(false);
    m_look.styleMove = HoverFontStyle::of(font());
}

void TVornBitBtn::setFontColor(const QColor& color)
{
    // When takeColor refuses the colour, m_color and the drawing stay as they are.
    if (!m_look.takeColor(color))
        return;
    m_color = color;
    update();
}

void TVornBitBtn::setFontColorMove(const QColor& color)
{
    m_look.colorMove = color;
    update();
}

void TVornBitBtn::setFontStyleMove(const HoverFontStyle& style)
{
    m_look.styleMove = style;
    update();
}

// Example: a 32 x 16 strip gives a normal half at x 0 and a disabled half at x 16. At device pixel
// ratio 2, a 64 x 32 strip gives 32-pixel halves shown at 16. The strip must be twice as wide as
// it is high.
void TVornBitBtn::setGlyph(const QPixmap& twoStates)
{
    // Halves cut in device pixels; the shown size in the window's pixels.
    const int side = twoStates.height();
    QIcon glyph;
    glyph.addPixmap(twoStates.copy(0, 0, side, side), QIcon::Normal);
    glyph.addPixmap(twoStates.copy(side, 0, side, side), QIcon::Disabled);
    const int shown = qRound(twoStates.deviceIndependentSize().height());
    setPicture(glyph, QSize(shown, shown));
}

void TVornBitBtn::setPicture(const QIcon& picture, QSize size)
{
    setIcon(picture);
    setIconSize(size);
}

void TVornBitBtn::enterEvent(QEnterEvent* event)
{
    QFont shown = font();
    // enter changes m_color and the local copy of the font. The font is written back and the
    // button repainted only when enter reports a change.
    if (m_look.enter(m_color, shown)) {
        setFont(shown);
        update();
    }
    QPushButton::enterEvent(event);
}

void TVornBitBtn::leaveEvent(QEvent* event)
{
    QFont shown = font();
    if (m_look.leave(m_color, shown)) {
        setFont(shown);
        update();
    }
    QPushButton::leaveEvent(event);
}

void TVornBitBtn::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Text and icon are cleared so that the style draws only the bevel; both are drawn by hand
    // below.
    option.text.clear();
    option.icon = QIcon();
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

    // The picture and the caption side by side, centred as one; a pressed
    // button moves them by a pixel.
    const QSize glyphSize = icon().isNull() ? QSize() : iconSize();
    const int textWidth = fontMetrics().size(Qt::TextShowMnemonic, text()).width();
    const int glyphWidth = glyphSize.isEmpty() ? 0 : glyphSize.width() + (text().isEmpty() ? 0 : GlyphSpacing);
    const int shift = isDown() ? 1 : 0;
    // Example: width 75, glyph 16 + 4 and text 40 give x = (75 - 20 - 40) / 2 = 7, or 8 while the
    // button is pressed.
    int x = (width() - glyphWidth - textWidth) / 2 + shift;
    if (glyphWidth > 0) {
        // A disabled button takes the icon's Disabled mode: the right half from setGlyph, or the
        // toolkit's greyed picture from setPicture.
        const QPixmap glyph = icon().pixmap(glyphSize, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        painter.drawPixmap(x, (height() - glyphSize.height()) / 2 + shift, glyph);
        x += glyphWidth;
    }
    painter.setFont(font());
    painter.setPen(isEnabled() ? m_color : DisabledText);
    // The rectangle is one pixel wider than the measured text. TextShowMnemonic draws an ampersand
    // as an underline under the next letter.
    painter.drawText(QRect(x, shift, textWidth + 1, height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, text());

    // This frame only appears when the button has focus, which the constructor's NoFocus policy
    // prevents unless a window gives the button a focus policy.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
