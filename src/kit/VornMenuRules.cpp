/*
 * Stateless helpers for drawing popup menus and the menu bar: they lighten and darken colours,
 * size items and the picture gutter from a MenuMeasureInput, place a picture in its gutter, and
 * build the check mark and single-colour silhouette images. Each result depends only on the
 * arguments.
 */
#include "kit/VornMenuRules.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace {

// Example: c 100 at 50 percent gives 50 x 155 + 10000 = 17750, so whole is 177 and rest is 50. 177
// is odd, so the result is 178. Percent 0 keeps c, and 100 gives 255.
int lightenChannel(int c, int percent)
{
    // percent / 100 x (255 - c) + c, in hundredths, rounded half to even.
    const int hundredths = percent * (255 - c) + 100 * c;
    int whole = hundredths / 100;
    const int rest = hundredths % 100;
    if (rest > 50 || (rest == 50 && whole % 2 == 1))
        ++whole;
    return std::clamp(whole, 0, 255);
}

// The check mark, row 0 at the top, "1" black.
constexpr std::array<const char*, CheckMarkSide> CheckMarkPattern{
    "000000000000", "000000000000", "000000000000", "000000001000", "000000011000", "001000111000",
    "001101110000", "001111100000", "000111000000", "000010000000", "000000000000", "000000000000",
};

}  // namespace

// The result is opaque, because QColor's three-argument form takes full alpha.
QColor LightenColor(const QColor& color, int percent)
{
    return QColor(lightenChannel(color.red(), percent), lightenChannel(color.green(), percent),
                  lightenChannel(color.blue(), percent));
}

// Each channel drops by the amount and stops at 0: (10, 200, 255) darkened by 30 becomes (0, 170,
// 225).
QColor DarkenColor(const QColor& color, int amount)
{
    return QColor(std::max(0, color.red() - amount), std::max(0, color.green() - amount),
                  std::max(0, color.blue() - amount));
}

// Example: with pictures of 16 x 16, an item height of 22, no separator and a minimum of 18, g is
// max(20, 22) = 22, and the result is max(22, 18) + 1 = 23.
int MenuGutterWidth(const MenuMeasureInput& menu, int itemHeight, bool separator)
{
    int g = 0;
    if (menu.hasPictures) {
        g = std::max(menu.pictureSize.width() + 4, itemHeight);
        if (separator)
            g = std::max(g, menu.textHeightW + 4);
    } else {
        g = separator ? menu.textHeightW + 4 : itemHeight;
    }
    return std::max(g, menu.minItemHeight) + 1;
}

// Example: pictures of 16 x 16, text height 13, text width 60 and zero minimums give a height of
// 20. The picture is narrower than that, so w is 20 and the width is 60 + 20 + 15 = 95. A
// separator is 11 high when its height measure is over 20, else 5.
QSize MeasurePopupMenuItem(const MenuMeasureInput& menu, bool separator, int textWidth)
{
    if (menu.hasPictures) {
        if (separator)
            return {menu.minItemWidth, std::max(menu.minItemHeight, menu.pictureSize.height()) > 20 ? 11 : 5};
        const int height = std::max(menu.minItemHeight, std::max(menu.textHeightW, menu.pictureSize.height()) + 4);
        const int w = menu.pictureSize.width() < height ? height : menu.pictureSize.width() + 5;
        return {std::max(menu.minItemWidth, textWidth + w + 15), height};
    }
    const int height = std::max(menu.textHeightW + 4, menu.minItemHeight);
    const int width = std::max(menu.minItemWidth, textWidth + height + 15);
    if (separator)
        return {width, height > 20 ? 11 : 5};
    return {width, height};
}

QSize MenuItemSizeForLayout(QSize measured, int shortcutColumn)
{
    // At least one pixel: the toolkit leaves out an item without a width.
    return {std::max(1, measured.width() - shortcutColumn), measured.height()};
}

QSize MeasureMenuBarItem(int captionWidth, int menuCharWidth, int proposedHeight)
{
    return {captionWidth + 2 * menuCharWidth, proposedHeight};
}

// Example: an item at left 0, top 40, height 22, a gutter of 23 and a picture of 16 x 16 give x =
// (23 - 1 - 16) / 2 = 3 and y = (40 + 62 - 16) / 2 = 43.
QPoint MenuPicturePosition(const QRect& item, int gutterWidth, QSize picture)
{
    const int left = item.left();
    const int top = item.top();
    const int bottom = item.top() + item.height();
    // Measured from the item's own left edge: a menu's items start at its border.
    return {left + (gutterWidth - 1 - picture.width()) / 2, (top + bottom - picture.height()) / 2};
}

// Every '1' in the pattern becomes an opaque black pixel; every other pixel stays transparent. The
// row is y and the character is x.
QImage CheckMarkPicture()
{
    QImage mark(CheckMarkSide, CheckMarkSide, QImage::Format_ARGB32);
    mark.fill(Qt::transparent);
    for (int y = 0; y < CheckMarkSide; ++y)
        for (int x = 0; x < CheckMarkSide; ++x)
            if (CheckMarkPattern[y][x] == '1')
                mark.setPixel(x, y, qRgb(0, 0, 0));
    return mark;
}

// The picture is laid on white, so its transparent parts count as white. Every pixel that is not
// pure white then takes the colour, and the rest stays transparent, pure white pixels of the
// picture included. The painter ends at the brace, so its drawing is finished before the pixels
// are read.
QImage SilhouetteOf(const QImage& picture, const QColor& color)
{
    QImage ground(picture.size(), QImage::Format_ARGB32);
    ground.fill(Qt::white);
    {
        QPainter painter(&ground);
        painter.drawImage(0, 0, picture);
    }
    QImage silhouette(picture.size(), QImage::Format_ARGB32);
    silhouette.fill(Qt::transparent);
    for (int y = 0; y < ground.height(); ++y)
        for (int x = 0; x < ground.width(); ++x)
            if ((ground.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                silhouette.setPixel(x, y, color.rgb());
    return silhouette;
}
