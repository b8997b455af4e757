// The main window's button pictures are drawn ahead on a thread of their own;
// a button must show exactly what the toolkit's picture reader would have
// drawn for it, in every look and at every size.

#include "mainwindow/FontNameBox.h"
#include "mainwindow/WindowPictures.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QImage shown(const QIcon& icon, int side, QIcon::Mode mode = QIcon::Normal, QIcon::State state = QIcon::Off,
             qreal ratio = 1.0)
{
    return icon.pixmap(QSize(side, side), ratio, mode, state).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The icon painted into a square of `side` on a surface of device pixel `ratio`.
QImage painted(const QIcon& icon, int side, QIcon::Mode mode, qreal ratio)
{
    QImage surface(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
    surface.setDevicePixelRatio(ratio);
    surface.fill(Qt::transparent);
    QPainter painter(&surface);
    icon.paint(&painter, QRect(0, 0, side, side), Qt::AlignCenter, mode);
    painter.end();
    return surface;
}

// Pixels a drawing covers at all; a blank picture has none.
int paintedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    return count;
}

}  // namespace

TEST(WindowPictures, EachDrawingAheadIsThePictureReadersOwn)
{
    for (const char* name : FirstSightPictures) {
        const QString picture = QString::fromLatin1(name);
        const QImage ahead = DrawWindowPicture(picture, WindowPictureSide);
        ASSERT_FALSE(ahead.isNull()) << name;
        EXPECT_GT(paintedPixels(ahead), WindowPictureSide) << name;
        EXPECT_EQ(ahead, shown(QIcon(windowPicturePath(picture)), WindowPictureSide)) << name;
    }
    EXPECT_TRUE(DrawWindowPicture(QStringLiteral("no-such-picture"), WindowPictureSide).isNull());
}

TEST(WindowPictures, AButtonLooksTheSameWithTheDrawingsAhead)
{
    StartDrawingWindowPictures();
    for (const char* name : FirstSightPictures) {
        const QString picture = QString::fromLatin1(name);
        const QIcon ahead = windowPicture(picture);
        const QIcon read(windowPicturePath(picture));
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
            for (const qreal ratio : {1.0, 2.0}) {
                for (const QIcon::State state : {QIcon::Off, QIcon::On})
                    for (const int side : {WindowPictureSide, 2 * WindowPictureSide, 24})
                        EXPECT_EQ(shown(ahead, side, mode, state, ratio), shown(read, side, mode, state, ratio))
                            << name << " mode " << mode << " state " << state << " side " << side << " ratio " << ratio;
                EXPECT_EQ(painted(ahead, WindowPictureSide, mode, ratio), painted(read, WindowPictureSide, mode, ratio))
                    << name << " mode " << mode << " ratio " << ratio;
            }
        for (const QSize size : {QSize(16, 16), QSize(24, 16), QSize(32, 32)})
            EXPECT_EQ(ahead.actualSize(size), read.actualSize(size)) << name;
    }
}

// The font-name list's mark is drawn ahead on the pictures' thread; its text
// must come out as on the window's own thread.
TEST(WindowPictures, TheFontMarkDrawnAheadIsTheOneTheListDraws)
{
    StartDrawingWindowPictures();
    const QImage ahead = drawnAhead(QString::fromLatin1(ScalableMarkName));
    ASSERT_FALSE(ahead.isNull());
    EXPECT_GT(paintedPixels(ahead), 10);
    EXPECT_EQ(ahead, FontNameBox::drawScalableMark());
    EXPECT_TRUE(drawnAhead(QStringLiteral("no-such-drawing")).isNull());
}
