#include "kit/VornLabel.h"

#include "kit/VornCursor.h"

#include <QMouseEvent>

TVornLabel::TVornLabel(QWidget* parent)
    : QLabel(parent)
{
    SetProgramCursor(this, cur3DHand);
    // Greyed as the desktop greys disabled texts, clearly apart from the
    // dark colours the kit's windows give their clickable texts.
    QPalette pal = palette();
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    setPalette(pal);
    m_look.styleMove = HoverFontStyle::of(font());
}

QColor TVornLabel::fontColor() const { return palette().color(QPalette::Active, QPalette::WindowText); }

void TVornLabel::setFontColor(const QColor& color)
{
    if (m_look.takeColor(color))
        showColor(color);
}

void TVornLabel::showColor(const QColor& color)
{
    // The disabled colour group is left alone: a disabled label stays greyed
    // whatever its own colour.
    QPalette pal = palette();
    pal.setColor(QPalette::Active, QPalette::WindowText, color);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, color);
    setPalette(pal);
}

void TVornLabel::setFontColorMove(const QColor& color)
{
    m_look.colorMove = color;
    update();
}

void TVornLabel::setFontStyleMove(const HoverFontStyle& style)
{
    m_look.styleMove = style;
    update();
}

void TVornLabel::enterEvent(QEnterEvent* event)
{
    QColor color = fontColor();
    QFont shown = font();
    if (m_look.enter(color, shown)) {
        showColor(color);
        setFont(shown);
    }
    QLabel::enterEvent(event);
}

void TVornLabel::leaveEvent(QEvent* event)
{
    QColor color = fontColor();
    QFont shown = font();
    if (m_look.leave(color, shown)) {
        showColor(color);
        setFont(shown);
    }
    QLabel::leaveEvent(event);
}

void TVornLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void TVornLabel::mouseReleaseEvent(QMouseEvent* event)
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
