/*
 * Answers with the primary screen's logical density, using 96 when no screen exists.
 */
#include "picture/ScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>

qreal screenDotsPerInch()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInch();
    return 96.0;
}
