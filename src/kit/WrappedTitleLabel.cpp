/*
 * Draws a label's text wrapped and vertically centred; painting and the static height query share
 * one layout helper, so a height measured beforehand matches what is drawn.
 */
#include "kit/WrappedTitleLabel.h"

#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace {

// Lays the text out line by line to the width; returns the height taken.
qreal layOut(QTextLayout& layout, int width)
{
    QTextOption option;
    // Breaking inside a word keeps a long file name without spaces from overflowing the width.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

}  // namespace

WrappedTitleLabel::WrappedTitleLabel(QWidget* parent)
    : QLabel(parent)
{
}

int WrappedTitleLabel::wrappedHeight(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    // The height is rounded up, since line heights can be fractional.
    return qCeil(layOut(layout, qMax(1, width)));
}

void WrappedTitleLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    QTextLayout layout(text(), font());
    const qreal height = layOut(layout, qMax(1, area.width()));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.setClipRect(area);
    // Text taller than the area gets a negative offset and starts above it; the clip keeps it
    // inside the contents.
    layout.draw(&painter, QPointF(area.left(), area.top() + (area.height() - height) / 2));
}
