#include "kit/MenuImages.h"

#include <QIcon>

QPixmap MenuImage(int index)
{
    const QString path = QStringLiteral(":/menu/%1.svg").arg(index, 2, 10, QLatin1Char('0'));
    return QIcon(path).pixmap(MenuImageSize, MenuImageSize);
}
