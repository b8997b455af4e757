#pragma once
// The numbers of the owner-drawn menus: colour helpers, the gutter, item
// measures and the places of pictures, as pure functions of what the menu
// knows (font heights and widths, the picture size, the settings).

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

// Each channel c becomes round(percent / 100 x (255 - c) + c), ties to even.
QColor LightenColor(const QColor& color, int percent);
// Each channel c becomes max(0, c - amount).
QColor DarkenColor(const QColor& color, int amount);

// What measuring and drawing an item needs of its menu and its font.
struct MenuMeasureInput {
    bool hasPictures = false;    // the menu carries a picture list
    QSize pictureSize{16, 16};
    int textHeightW = 13;        // the text height of "W" in the menu's font
    int minItemHeight = 18;
    int minItemWidth = 0;
};

// The gutter's width for an item of height h at draw time.
int MenuGutterWidth(const MenuMeasureInput& menu, int itemHeight, bool separator);

// The size of a popup item; textWidth is the width of the caption directly
// followed by its shortcut's text.
QSize MeasurePopupMenuItem(const MenuMeasureInput& menu, bool separator, int textWidth);

// The toolkit lays a menu out as its widest item plus a shortcut column of its
// own, as wide as the widest shortcut text. The measured width already holds
// the item's shortcut, so the size handed to the toolkit leaves that column
// out, and the menu ends as wide as its widest measured item. A separator
// goes by its measure too, never wider than the items around it.
QSize MenuItemSizeForLayout(QSize measured, int shortcutColumn);

// A menu-bar item: its caption's width with one menu character of room on
// each side (the frame of a hot or open item never touches the caption); the
// height is what the system proposes.
QSize MeasureMenuBarItem(int captionWidth, int menuCharWidth, int proposedHeight);

// Where an item's picture goes: centred in the gutter (from the item's left
// edge) and in the item's height, both halved toward zero.
QPoint MenuPicturePosition(const QRect& item, int gutterWidth, QSize picture);

// The 12 x 12 check mark: black pixels on transparent.
inline constexpr int CheckMarkSide = 12;
QImage CheckMarkPicture();

// A disabled item's picture: every pixel that is not white (on a white ground)
// in the given colour, the rest transparent.
QImage SilhouetteOf(const QImage& picture, const QColor& color);
