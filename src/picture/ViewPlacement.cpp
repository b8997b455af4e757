#include "picture/ViewPlacement.h"

#include "app/SettingsValues.h"
#include "kit/VornPlacement.h"

QRect viewWindowRect(const QRect& workArea, QSize mainWindowSize, const WindowPlaces& stored)
{
    if (stored.viewPosition != -1 && stored.viewSize != -1) {
        // A place stored on another screen, or a size larger than this one,
        // is pulled back into the work area.
        const QSize size = QSize(PlaceHigh(stored.viewSize), PlaceLow(stored.viewSize)).boundedTo(workArea.size());
        const QPoint place = KeepInWorkArea(workArea, PlaceHigh(stored.viewPosition), PlaceLow(stored.viewPosition),
                                            size.width(), size.height());
        return QRect(place, size);
    }
    return QRect(0, 0, workArea.width() - mainWindowSize.width(),
                 workArea.height() - mainWindowSize.height() / 2);
}
