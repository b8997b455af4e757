/*
 * Draws the warning and stop signs as antialiased vector shapes on a SignSide-square transparent
 * pixmap, so neither sign is read from an image file. Each function starts from blank() and paints
 * with a painter that lives only until the function returns.
 */
#include "kit/DialogGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

namespace {

// A new QPixmap's contents are undefined; filling it transparent keeps everything outside the
// drawn shapes clear.
QPixmap blank(int side)
{
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    return picture;
}

}  // namespace

QPixmap WarningSign()
{
    QPixmap picture = blank(SignSide);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    // The apex sits at the top centre (16, 2) and the base at y 28.5. The half-pixel corners with
    // a 1.5-wide pen keep the outline inside the 32-pixel canvas: the base's outer edge reaches
    // 28.5 + 0.75 = 29.25.
    triangle.moveTo(16, 2);
    triangle.lineTo(30.5, 28.5);
    triangle.lineTo(1.5, 28.5);
    triangle.closeSubpath();
    painter.setPen(QPen(QColor(0, 0, 0), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(255, 255, 0));
    painter.drawPath(triangle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0));
    QPainterPath bar;
    // The exclamation bar tapers from 3.4 pixels wide at y 10 to 1.6 at y 20.5; its dot follows
    // below, centred at y 24.3.
    bar.moveTo(14.3, 10);
    bar.lineTo(17.7, 10);
    bar.lineTo(16.8, 20.5);
    bar.lineTo(15.2, 20.5);
    bar.closeSubpath();
    painter.drawPath(bar);
    painter.drawEllipse(QPointF(16, 24.3), 1.9, 1.9);
    return picture;
}

QPixmap StopSign()
{
    QPixmap picture = blank(SignSide);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // A red octagon with a white rim and a white bar across it.
    QPolygonF octagon;
    // Starting at 22.5 degrees gives flat top, bottom and side edges. With radius 15 about (16,
    // 16), corner 0 lies at about (29.9, 21.7) and the shape stays between 1 and 31.
    for (int corner = 0; corner < 8; ++corner) {
        const qreal angle = qDegreesToRadians(22.5 + 45.0 * corner);
        octagon << QPointF(16 + 15 * qCos(angle), 16 + 15 * qSin(angle));
    }
    painter.setPen(QPen(QColor(128, 0, 0), 1));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawPolygon(octagon);
    // The red octagon of radius 12.5, drawn over the white one of radius 15, leaves a white rim
    // 2.5 pixels wide.
    QPolygonF inner;
    for (int corner = 0; corner < 8; ++corner) {
        const qreal angle = qDegreesToRadians(22.5 + 45.0 * corner);
        inner << QPointF(16 + 12.5 * qCos(angle), 16 + 12.5 * qSin(angle));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(220, 0, 0));
    painter.drawPolygon(inner);
    painter.setBrush(QColor(255, 255, 255));
    // The bar is centred on (16, 16): x runs from 7.5 to 24.5 and y from 13.5 to 18.5.
    painter.drawRoundedRect(QRectF(7.5, 13.5, 17, 5), 1.5, 1.5);
    return picture;
}
