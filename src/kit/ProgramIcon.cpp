#include "kit/ProgramIcon.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

QIcon ProgramIcon()
{
    const QString path = QString::fromLatin1(ProgramIconPath);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

QPixmap ProgramIconPixmap(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QString::fromLatin1(ProgramIconPath));
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    return pixmap;
}
