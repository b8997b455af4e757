#include "mainwindow/WindowPictures.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <future>
#include <map>
#include <optional>

namespace {

using Drawings = std::map<QString, QImage>;

std::optional<std::future<Drawings>> drawing;
std::optional<Drawings> drawn;

Drawings drawFirstSightPictures()
{
    Drawings images;
    for (const char* name : FirstSightPictures) {
        const QString picture = QString::fromLatin1(name);
        const QImage image = DrawWindowPicture(picture, WindowPictureSide);
        if (!image.isNull())
            images.emplace(picture, image);
    }
    return images;
}

// The drawings made ahead, waiting for them once; none when never started.
const Drawings* drawingsAhead()
{
    if (!drawn && drawing) {
        drawn = drawing->get();
        drawing.reset();
    }
    return drawn ? &*drawn : nullptr;
}

}  // namespace

QString windowPicturePath(const QString& name) { return QStringLiteral(":/mainwindow/%1.svg").arg(name); }

QImage DrawWindowPicture(const QString& name, int side)
{
    QSvgRenderer renderer(windowPicturePath(name));
    if (!renderer.isValid())
        return {};
    // The picture reader keeps the picture's proportions within the size it
    // is asked for; only a square picture fills the side exactly.
    QSize size = renderer.defaultSize();
    if (!size.isNull())
        size.scale(side, side, Qt::KeepAspectRatio);
    if (size != QSize(side, side))
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(0x00000000);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

void StartDrawingWindowPictures()
{
    if (!drawing && !drawn)
        drawing = std::async(std::launch::async, drawFirstSightPictures);
}

QIcon windowPicture(const QString& name)
{
    const QString path = windowPicturePath(name);
    if (!QFile::exists(path))
        return {};
    QIcon icon(path);
    // Handed to the picture reader as its normal drawing at that side, which
    // it gives out as it is; other sides and the disabled look it still
    // draws from the picture.
    if (const Drawings* ahead = drawingsAhead()) {
        const auto found = ahead->find(name);
        if (found != ahead->end())
            icon.addPixmap(QPixmap::fromImage(found->second));
    }
    return icon;
}
