#include "kit/ProgramIcon.h"

#include <QPainter>
#include <QSvgRenderer>

#include <future>
#include <optional>
#include <vector>

namespace {

using Drawings = std::vector<QImage>;

std::optional<std::future<Drawings>> drawing;
std::optional<Drawings> drawn;

QImage drawAt(QSvgRenderer& renderer, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    return image;
}

// One reading of the picture serves every side; none when there is no
// picture to read, so the windows keep their own stand-in.
Drawings drawAllSides()
{
    QSvgRenderer renderer(QString::fromLatin1(ProgramIconPath));
    Drawings images;
    if (!renderer.isValid())
        return images;
    for (const int side : ProgramIconSides)
        images.push_back(drawAt(renderer, side));
    return images;
}

const Drawings& drawings()
{
    if (!drawn)
        drawn = drawing ? drawing->get() : drawAllSides();
    drawing.reset();
    return *drawn;
}

}  // namespace

void StartDrawingProgramIcon()
{
    if (!drawing && !drawn)
        drawing = std::async(std::launch::async, drawAllSides);
}

QImage DrawProgramIcon(int side)
{
    QSvgRenderer renderer(QString::fromLatin1(ProgramIconPath));
    return drawAt(renderer, side);
}

QIcon ProgramIcon()
{
    // Made once, as every title bar draws it, and never taken down: its
    // pictures would otherwise go after the application object.
    static const QIcon* const icon = [] {
        auto* sides = new QIcon;
        for (const QImage& image : drawings())
            sides->addPixmap(QPixmap::fromImage(image));
        return sides;
    }();
    return *icon;
}

QPixmap ProgramIconPixmap(int side)
{
    const Drawings& images = drawings();
    for (const QImage& image : images)
        if (image.width() == side)
            return QPixmap::fromImage(image);
    return QPixmap::fromImage(DrawProgramIcon(side));
}
