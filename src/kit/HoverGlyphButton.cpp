/*
 * Each button keeps a HoverLook. On enter and leave it reads the current caption colour and font,
 * lets HoverLook swap them for the hover or saved look, and applies the result through showLook.
 */
#include "kit/HoverGlyphButton.h"

#include "kit/VornCursor.h"

#include <QIcon>

HoverGlyphButton::HoverGlyphButton(QWidget* parent)
    : QPushButton(parent)
{
    SetProgramCursor(this, cur3DHand);
    // The kit's dialogs are worked with the mouse and their own keys; their
    // buttons take no keyboard focus.
    setFocusPolicy(Qt::NoFocus);
    // The disabled caption grey is never touched by setTextColor, which sets only the Active and
    // Inactive groups.
    QPalette pal = palette();
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    setPalette(pal);
}

void HoverGlyphButton::setTextColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Active, QPalette::ButtonText, color);
    pal.setColor(QPalette::Inactive, QPalette::ButtonText, color);
    setPalette(pal);
}

QColor HoverGlyphButton::textColor() const
{
    return palette().color(QPalette::Active, QPalette::ButtonText);
}

void HoverGlyphButton::setGlyph(const QPixmap& normal, const QPixmap& disabled)
{
    QIcon glyph;
    glyph.addPixmap(normal, QIcon::Normal);
    // The Active mode gets the normal picture too, so the picture does not change under the mouse;
    // only the caption does.
    glyph.addPixmap(normal, QIcon::Active);
    glyph.addPixmap(disabled, QIcon::Disabled);
    setIcon(glyph);
    // The icon size is counted in device-independent pixels: a 64-pixel pixmap with device ratio 2
    // gives 32 x 32.
    setIconSize(normal.deviceIndependentSize().toSize());
}

void HoverGlyphButton::showLook(const QColor& color, const QFont& shownFont)
{
    setTextColor(color);
    setFont(shownFont);
}

void HoverGlyphButton::enterEvent(QEnterEvent* event)
{
    QColor color = textColor();
    QFont shownFont = font();
    // enter() returns false when the button is already hovered, so a second entry never overwrites
    // the saved look.
    if (m_look.enter(color, shownFont))
        showLook(color, shownFont);
    QPushButton::enterEvent(event);
}

void HoverGlyphButton::leaveEvent(QEvent* event)
{
    QColor color = textColor();
    QFont shownFont = font();
    if (m_look.leave(color, shownFont))
        showLook(color, shownFont);
    QPushButton::leaveEvent(event);
}
