#include "picture/PreviewPanel.h"

#include "picture/ColorConversion.h"

#include <QPaintEvent>
#include <QPainter>

PreviewPanel::PreviewPanel(const PreviewLabel& label, QWidget* parent)
    : QWidget(parent)
    , m_label(label)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewPanel::setPanelColor(Color color)
{
    m_color = color;
    update();
}

void PreviewPanel::setLabelPosition(QPoint position)
{
    m_labelPosition = position;
    update();
}

void PreviewPanel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), toQColor(m_color));
    painter.setClipRect(event->rect());
    painter.translate(m_labelPosition);
    m_label.paint(painter);
}

void PreviewPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit resized();
}
