#include "kit/DrawnAhead.h"

#include <QPainter>
#include <QSvgRenderer>

// Even an unreadable picture yields an image of the asked size, left fully transparent.
QImage DrawSvgImage(QSvgRenderer& renderer, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    return image;
}
