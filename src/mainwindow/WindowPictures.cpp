#include "mainwindow/WindowPictures.h"

#include "kit/DrawnAhead.h"
#include "mainwindow/FontNameBox.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <algorithm>
#include <map>
#include <optional>

namespace {

// A picture drawn ahead at one side, as an icon: at that side it gives the
// drawing and the looks the toolkit makes from it (disabled, active,
// selected) just as the toolkit's picture reader would, without reading the
// picture; at any other side it hands over to the picture reader, which then
// reads the picture once.
class DrawnAheadIconEngine : public QIconEngine {
public:
    DrawnAheadIconEngine(const QString& path, const QPixmap& drawing) : m_path(path), m_drawing(drawing) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (size != m_drawing.size())
            return picture().pixmap(size, 1.0, mode, state);
        if (mode == QIcon::Normal)
            return m_drawing;
        // The reader's own way for a look it has no picture of: the style
        // makes it from the normal drawing.
        QStyleOption option(0);
        option.palette = QGuiApplication::palette();
        const QPixmap look = QApplication::style()->generatedIconPixmap(mode, m_drawing, &option);
        return look.isNull() ? m_drawing : look;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        QSize side = rect.size();
        if (painter->device())
            side *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(side, mode, state));
    }

    // The pictures drawn ahead are square, so they fill the square within the size.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return side > 0 ? QSize(side, side) : QSize();
    }

    QIconEngine* clone() const override { return new DrawnAheadIconEngine(*this); }

private:
    const QIcon& picture()
    {
        if (!m_picture)
            m_picture = QIcon(m_path);
        return *m_picture;
    }

    QString m_path;
    QPixmap m_drawing;
    std::optional<QIcon> m_picture;
};

using Drawings = std::map<QString, QImage>;

DrawnAhead<Drawings> drawings;

Drawings drawFirstSightPictures()
{
    Drawings images;
    for (const char* name : FirstSightPictures) {
        const QString picture = QString::fromLatin1(name);
        const QImage image = DrawWindowPicture(picture, WindowPictureSide);
        if (!image.isNull())
            images.emplace(picture, image);
    }
    images.emplace(QString::fromLatin1(ScalableMarkName), FontNameBox::drawScalableMark());
    return images;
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
    return DrawSvgImage(renderer, size);
}

void StartDrawingWindowPictures() { drawings.start(drawFirstSightPictures); }

QImage drawnAhead(const QString& name)
{
    const Drawings* ahead = drawings.ready();
    if (!ahead)
        return {};
    const auto found = ahead->find(name);
    return found != ahead->end() ? found->second : QImage();
}

QIcon windowPicture(const QString& name)
{
    const QString path = windowPicturePath(name);
    if (!QFile::exists(path))
        return {};
    const QImage ahead = drawnAhead(name);
    return ahead.isNull() ? QIcon(path) : QIcon(new DrawnAheadIconEngine(path, QPixmap::fromImage(ahead)));
}
