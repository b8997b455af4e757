// The main window's button pictures are drawn ahead on a thread of their own;
// a button must show exactly what the toolkit's picture reader would have
// drawn for it, in every look and at every size.

#include "mainwindow/WindowPictures.h"

#include <QIcon>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QImage shown(const QIcon& icon, int side, QIcon::Mode mode = QIcon::Normal, QIcon::State state = QIcon::Off)
{
    return icon.pixmap(QSize(side, side), mode, state).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
            for (const QIcon::State state : {QIcon::Off, QIcon::On})
                for (const int side : {WindowPictureSide, 2 * WindowPictureSide, 24})
                    EXPECT_EQ(shown(ahead, side, mode, state), shown(read, side, mode, state))
                        << name << " mode " << mode << " state " << state << " side " << side;
    }
}
