#include "picture/ViewPlacement.h"

namespace {
int highWord(qint32 packed) { return qint16(quint32(packed) >> 16); }
int lowWord(qint32 packed) { return qint16(quint32(packed) & 0xFFFF); }
}

QRect viewWindowRect(const QRect& workArea, QSize mainWindowSize, const WindowPlaces& stored)
{
    if (stored.viewPosition != -1 && stored.viewSize != -1)
        return QRect(highWord(stored.viewPosition), lowWord(stored.viewPosition),
                     highWord(stored.viewSize), lowWord(stored.viewSize));
    return QRect(0, 0, workArea.width() - mainWindowSize.width(),
                 workArea.height() - mainWindowSize.height() / 2);
}
