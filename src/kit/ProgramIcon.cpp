#include "kit/ProgramIcon.h"

#include "kit/DrawnAhead.h"

#include <QSvgRenderer>

#include <vector>

namespace {

using Drawings = std::vector<QImage>;

DrawnAhead<Drawings> drawings;

// One reading of the picture serves every side; none when there is no
// picture to read, so the windows keep their own stand-in.
Drawings drawAllSides()
{
    QSvgRenderer renderer(QString::fromLatin1(ProgramIconPath));
    Drawings images;
    if (!renderer.isValid())
        return images;
    for (const int side : ProgramIconSides)
        images.push_back(DrawSvgImage(renderer, QSize(side, side)));
    return images;
}

}  // namespace

void StartDrawingProgramIcon() { drawings.start(drawAllSides); }

QImage DrawProgramIcon(int side)
{
    QSvgRenderer renderer(QString::fromLatin1(ProgramIconPath));
    return DrawSvgImage(renderer, QSize(side, side));
}

QIcon ProgramIcon()
{
    // Made once, as every title bar draws it, and never taken down: its
    // pictures would otherwise go after the application object.
    static const QIcon* const icon = [] {
        auto* sides = new QIcon;
        for (const QImage& image : drawings.readyOr(drawAllSides))
            sides->addPixmap(QPixmap::fromImage(image));
        return sides;
    }();
    return *icon;
}

QPixmap ProgramIconPixmap(int side)
{
    const Drawings& images = drawings.readyOr(drawAllSides);
    for (const QImage& image : images)
        if (image.width() == side)
            return QPixmap::fromImage(image);
    return QPixmap::fromImage(DrawProgramIcon(side));
}
