// The program's icon is drawn once, possibly on another thread while the first
// windows are built; every window and the splash must still get the picture
// itself, at every side the window system is given.

#include "kit/ProgramIcon.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Pixels a drawing leaves opaque; a blank or transparent icon has none.
int opaquePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) == 255;
    return count;
}

}  // namespace

TEST(ProgramIcon, EverySideTheWindowSystemGetsIsTheDrawnPicture)
{
    StartDrawingProgramIcon();
    const QIcon icon = ProgramIcon();
    QList<int> sides;
    for (const QSize& size : icon.availableSizes())
        sides << size.width();
    ASSERT_EQ(sides.size(), int(ProgramIconSides.size()));
    for (const int side : ProgramIconSides) {
        ASSERT_TRUE(sides.contains(side)) << side;
        const QImage shown = icon.pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage drawn = DrawProgramIcon(side);
        EXPECT_GT(opaquePixels(drawn), side * side / 4) << side;
        EXPECT_EQ(shown, drawn) << side;
    }
}

TEST(ProgramIcon, TheLargePictureAtAnySide)
{
    for (const int side : {64, 48}) {
        const QImage large = ProgramIconPixmap(side).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(large.size(), QSize(side, side));
        EXPECT_EQ(large, DrawProgramIcon(side)) << side;
    }
}
