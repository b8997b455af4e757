/*
 * A square spin control split into two triangles. A left press finds the half under the cursor
 * with isUpperHalf, steps once and starts m_repeat. The timer's first timeout, after
 * FirstRepeatMs, shortens its interval to RepeatMs for the steps that follow. Each step emits
 * topClick or bottomClick by m_up. Releasing the left button, or hiding the widget, stops the
 * timer and clears m_pressed, which paintEvent reads to darken the pressed half. stepOnce steps
 * without the timer or the pressed look.
 */
#include "mainwindow/SpinButton.h"

#include "kit/VornCursor.h"
#include "mainwindow/AccessibleControls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent)
{
    SetProgramCursor(this, cur3DHand);
    installAccessibleControls();
    connect(&m_repeat, &QTimer::timeout, this, [this] {
        m_repeat.setInterval(RepeatMs);
        step();
    });
}

bool SpinButton::isUpperHalf(QPoint point, QSize size)
{
    // The diagonal runs from (0, h) to (w, 0): points above it satisfy x/w + y/h < 1.
    const qint64 w = qMax(1, size.width());
    const qint64 h = qMax(1, size.height());
    // The products are compared as integers. In a 20×20 square, (5, 5) gives 100 + 100 = 200 <
    // 400, so it is upper; (15, 15) gives 600, so it is lower. A point on the diagonal counts as
    // lower, and qint64 keeps the products from overflowing.
    return qint64(point.x()) * h + qint64(point.y()) * w < w * h;
}

void SpinButton::step()
{
    if (m_up)
        emit topClick();
    else
        emit bottomClick();
}

void SpinButton::stepOnce(bool up)
{
    m_up = up;
    step();
}

void SpinButton::stop()
{
    m_repeat.stop();
    // The widget repaints only when the pressed look actually changes.
    if (m_pressed) {
        m_pressed = false;
        update();
    }
}

void SpinButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_up = isUpperHalf(event->position().toPoint(), size());
    m_pressed = true;
    update();
    m_repeat.start(FirstRepeatMs);
    step();
}

void SpinButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        stop();
    QWidget::mouseReleaseEvent(event);
}

void SpinButton::hideEvent(QHideEvent* event)
{
    stop();
    QWidget::hideEvent(event);
}

void SpinButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel antialiased lines on pixel centres.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath upper;
    upper.moveTo(r.topLeft());
    upper.lineTo(r.topRight());
    upper.lineTo(r.bottomLeft());
    upper.closeSubpath();
    QPainterPath lower;
    lower.moveTo(r.topRight());
    lower.lineTo(r.bottomRight());
    lower.lineTo(r.bottomLeft());
    lower.closeSubpath();

    const QColor face = palette().color(QPalette::Button);
    const QColor pressed = face.darker(125);
    painter.fillPath(upper, m_pressed && m_up ? pressed : face.lighter(108));
    painter.fillPath(lower, m_pressed && !m_up ? pressed : face);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(r);
    painter.drawLine(r.bottomLeft(), r.topRight());

    // An arrow in the middle of each triangle.
    const qreal w = r.width();
    const qreal h = r.height();
    painter.setPen(Qt::NoPen);
    painter.setBrush(isEnabled() ? QColor(0, 0, 0x80) : palette().color(QPalette::Mid));
    const QPointF up(r.left() + w * 0.3, r.top() + h * 0.3);
    const QPointF down(r.left() + w * 0.7, r.top() + h * 0.7);
    // The arrow's half-width grows with the button but never falls below 2.5. A 30-pixel button
    // has r 29 wide, which gives 29 × 0.14 = 4.06.
    const qreal a = qMax<qreal>(2.5, w * 0.14);
    painter.drawPolygon(QPolygonF{{up.x() - a, up.y() + a * 0.6}, {up.x() + a, up.y() + a * 0.6}, {up.x(), up.y() - a * 0.7}});
    painter.drawPolygon(
        QPolygonF{{down.x() - a, down.y() - a * 0.6}, {down.x() + a, down.y() - a * 0.6}, {down.x(), down.y() + a * 0.7}});
}
