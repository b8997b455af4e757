#include "kit/HoverTextLabel.h"

#include "kit/VornCursor.h"

#include <QMouseEvent>

HoverTextLabel::HoverTextLabel(QWidget* parent)
    : QLabel(parent)
{
    SetProgramCursor(this, cur3DHand);
    // Greyed as the desktop greys disabled texts, clearly apart from the
    // dark colours the kit's windows give their clickable texts.
    QPalette pal = palette();
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    setPalette(pal);
}

void HoverTextLabel::setTextColor(const QColor& color)
{
    // The disabled colour group is left alone: a disabled label stays greyed
    // whatever its own colour.
    QPalette pal = palette();
    pal.setColor(QPalette::Active, QPalette::WindowText, color);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, color);
    setPalette(pal);
}

QColor HoverTextLabel::textColor() const
{
    return palette().color(QPalette::Active, QPalette::WindowText);
}

void HoverTextLabel::showLook(const QColor& color, const QFont& shownFont)
{
    setTextColor(color);
    setFont(shownFont);
}

void HoverTextLabel::enterEvent(QEnterEvent* event)
{
    QColor color = textColor();
    QFont shownFont = font();
    if (m_look.enter(color, shownFont))
        showLook(color, shownFont);
    QLabel::enterEvent(event);
}

void HoverTextLabel::leaveEvent(QEvent* event)
{
    QColor color = textColor();
    QFont shownFont = font();
    if (m_look.leave(color, shownFont))
        showLook(color, shownFont);
    QLabel::leaveEvent(event);
}

void HoverTextLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void HoverTextLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        event->accept();
        // A click is a release over the label that was pressed.
        if (rect().contains(event->position().toPoint()) && isEnabled())
            emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}
