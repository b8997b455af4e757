/*
 * Shows the preview label inside a widget painted in its own colour. An opaque label is painted
 * straight onto the panel at its position. For a transparent label, the visible part is laid over
 * a checkerboard and drawn from transparentPart, so only that part is rendered. Changing the
 * colour or the position schedules a repaint.
 */
#include "picture/PreviewPanel.h"

#include "picture/ColorConversion.h"

#include <QPaintEvent>
#include <QPainter>

PreviewPanel::PreviewPanel(const PreviewLabel& label, QWidget* parent)
    : QWidget(parent)
    , m_label(label)
{
    // Qt does not clear the widget first; paintEvent fills the whole update rectangle itself.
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

namespace {

// The light checkerboard a transparent picture is shown over, as image
// editors show clear pixels.
constexpr int CheckerSquare = 8;
const QBrush& checkerboard()
{
    static const QBrush brush = [] {
        // A 16 x 16 tile of two white and two grey 8-pixel squares, built once and kept for every
        // paint.
        QImage tile(2 * CheckerSquare, 2 * CheckerSquare, QImage::Format_RGB32);
        tile.fill(QColor(0xFF, 0xFF, 0xFF));
        QPainter painter(&tile);
        const QColor grey(0xCC, 0xCC, 0xCC);
        painter.fillRect(CheckerSquare, 0, CheckerSquare, CheckerSquare, grey);
        painter.fillRect(0, CheckerSquare, CheckerSquare, CheckerSquare, grey);
        return QBrush(tile);
    }();
    return brush;
}

}  // namespace

void PreviewPanel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), toQColor(m_color));
    painter.setClipRect(event->rect());
    if (!m_label.look().transparent) {
        painter.translate(m_labelPosition);
        m_label.paint(painter);
        return;
    }
    // Only the part of the picture the panel shows is drawn.
    const QRect labelRect(m_labelPosition, m_label.size());
    const QRect visible = labelRect.intersected(event->rect());
    if (visible.isEmpty())
        return;
    // Anchoring the brush at the label's corner starts the squares there.
    painter.setBrushOrigin(m_labelPosition);
    painter.fillRect(visible, checkerboard());
    painter.drawImage(visible.topLeft(), m_label.transparentPart(visible.translated(-m_labelPosition)));
}

void PreviewPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit resized();
}
