// The owner-drawn menus: colour helpers, measures and the gutter as tables,
// the check mark and silhouettes, and the drawn look of real menus.

#include "kit/MenuImages.h"
#include "kit/VornMenuRules.h"
#include "kit/VornMenus.h"
#include "kit/VornPopupItems.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(MenuColours, LightenRoundsHalvesToEvenAndDarkenStopsAtZero)
{
    struct Case {
        QColor color;
        int percent;
        QColor expected;
    };
    const Case cases[] = {
        {QColor(0, 0, 0), 50, QColor(128, 128, 128)},        // 127.5 rounds to 128 (even)
        {QColor(1, 3, 5), 50, QColor(128, 129, 130)},         // 128, 129, 130 exactly
        {QColor(0, 255, 255), 75, QColor(191, 255, 255)},     // 191.25
        {QColor(10, 20, 30), 0, QColor(10, 20, 30)},
        {QColor(10, 20, 30), 100, QColor(255, 255, 255)},
        {QColor(2, 0, 0), 10, QColor(27, 26, 26)},            // 26.3, 25.5 -> 26
    };
    for (const Case& c : cases)
        EXPECT_EQ(LightenColor(c.color, c.percent), c.expected) << c.color.name().toStdString() << " " << c.percent;
    EXPECT_EQ(DarkenColor(QColor(100, 40, 60), 50), QColor(50, 0, 10));
}

TEST(MenuColours, SelectionColourSetsTheCheckedColourThreeQuartersToWhite)
{
    tVornMenu look;
    look.SetSelectionColor(QColor(0, 255, 255));
    EXPECT_EQ(look.SelectionColor, QColor(0, 255, 255));
    EXPECT_EQ(look.CheckedColor, QColor(191, 255, 255));
    EXPECT_EQ(look.GutterColor, QColor(Qt::white));
    EXPECT_EQ(look.MinItemHeight, 18);
    EXPECT_EQ(look.MinItemWidth, 0);
}

struct MeasureCase {
    const char* name;
    MenuMeasureInput menu;
    bool separator;
    int textWidth;
    QSize expected;
    int gutter;  // for an item of the measured height
};

class MenuMeasure : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(MenuMeasure, SizeAndGutter)
{
    const MeasureCase& c = GetParam();
    const QSize size = MeasurePopupMenuItem(c.menu, c.separator, c.textWidth);
    EXPECT_EQ(size, c.expected);
    EXPECT_EQ(MenuGutterWidth(c.menu, size.height(), c.separator), c.gutter);
}

MenuMeasureInput plain(int textHeightW, int minHeight = 18, int minWidth = 0)
{
    return {false, QSize(16, 16), textHeightW, minHeight, minWidth};
}
MenuMeasureInput pictures(int textHeightW, QSize picture = QSize(16, 16), int minHeight = 18, int minWidth = 0)
{
    return {true, picture, textHeightW, minHeight, minWidth};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuMeasure,
    ::testing::Values(
        // "W" 13 high: 18 high (13 + 4 is less), text + 18 + 15 wide.
        MeasureCase{"NoPicturesMinimumHeight", plain(13), false, 100, QSize(133, 18), 19},
        MeasureCase{"NoPicturesTallFont", plain(20), false, 100, QSize(139, 24), 25},
        MeasureCase{"NoPicturesMinimumWidth", plain(13, 18, 200), false, 100, QSize(200, 18), 19},
        MeasureCase{"NoPicturesSeparator", plain(13), true, 0, QSize(33, 5), 19},
        MeasureCase{"NoPicturesSeparatorOfTallItems", plain(20), true, 0, QSize(39, 11), 25},
        // Pictures 16: height max(18, 16 + 4) = 20; the picture's width raised to it.
        MeasureCase{"PicturesSixteen", pictures(13), false, 100, QSize(135, 20), 21},
        MeasureCase{"PicturesTallFont", pictures(22), false, 100, QSize(141, 26), 27},
        // A picture wider than the item is high: its width plus 5.
        MeasureCase{"WidePicture", pictures(10, QSize(30, 10)), false, 100, QSize(150, 18), 35},
        MeasureCase{"PicturesSeparator", pictures(13), true, 0, QSize(0, 5), 21},
        MeasureCase{"TallPicturesSeparator", pictures(13, QSize(24, 24)), true, 0, QSize(0, 11), 29},
        MeasureCase{"MainWindowDropDown", pictures(13, QSize(16, 16), 18, 50), false, 10, QSize(50, 20), 21}),
    [](const ::testing::TestParamInfo<MeasureCase>& info) { return std::string(info.param.name); });

// The toolkit adds the widest shortcut as a column of its own after taking
// the widest item; the size handed to it leaves that column out, so the menu
// is as wide as its widest measured item. Menu-bar captions get one menu
// character of room each side.
TEST(MenuMeasure, LayoutSizeAndBarItems)
{
    struct Case {
        QSize measured;
        int shortcutColumn;
        QSize expected;
    };
    const Case items[] = {
        {QSize(120, 20), 41, QSize(79, 20)},  // "Save…Ctrl+S" beside the column of "Ctrl+O"
        {QSize(130, 20), 0, QSize(130, 20)},  // a menu without shortcuts
        {QSize(50, 20), 40, QSize(10, 20)},   // the minimum width: column added back, 50 again
        {QSize(0, 5), 41, QSize(1, 5)},       // a separator: kept, and as narrow as can be
        {QSize(50, 5), 41, QSize(9, 5)},      // a separator of a drop-down with its minimum width
    };
    for (const Case& c : items)
        EXPECT_EQ(MenuItemSizeForLayout(c.measured, c.shortcutColumn), c.expected);
    EXPECT_EQ(MeasureMenuBarItem(22, 7, 19), QSize(36, 19));
    EXPECT_EQ(MeasureMenuBarItem(0, 6, 20), QSize(12, 20));
}

TEST(MenuPictures, PlacesAndCheckMark)
{
    EXPECT_EQ(MenuPicturePosition(QRect(0, 40, 150, 20), 21, QSize(16, 16)), QPoint(2, 42));
    EXPECT_EQ(MenuPicturePosition(QRect(1, 41, 150, 21), 22, QSize(12, 12)), QPoint(5, 45));

    const QImage mark = CheckMarkPicture();
    ASSERT_EQ(mark.size(), QSize(12, 12));
    const char* rows[] = {"000000000000", "000000000000", "000000000000", "000000001000",
                          "000000011000", "001000111000", "001101110000", "001111100000",
                          "000111000000", "000010000000", "000000000000", "000000000000"};
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(qAlpha(mark.pixel(x, y)) == 255 && (mark.pixel(x, y) & 0xFFFFFF) == 0, rows[y][x] == '1')
                << x << "," << y;
}

// The menus' icons draw their pictures only when first shown; what they show
// then, in every mode, is the picture's own icon.
TEST(MenuPictures, IconDrawnLateShowsThePicture)
{
    for (int index = 2; index <= 20; ++index) {
        const QIcon late = MenuIcon(index);
        const QIcon drawn(MenuImage(index));
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            const QImage shown = late.pixmap(MenuImageSize, MenuImageSize, mode).toImage();
            EXPECT_EQ(shown.size(), QSize(MenuImageSize, MenuImageSize)) << index;
            EXPECT_EQ(shown, drawn.pixmap(MenuImageSize, MenuImageSize, mode).toImage()) << index << " mode " << mode;
        }
        EXPECT_FALSE(late.isNull()) << index;
        // A copy of the icon (an action keeps one) shows the same picture.
        const QIcon copy = late;
        EXPECT_EQ(copy.pixmap(MenuImageSize).toImage(), MenuImage(index).toImage()) << index;
    }
}

TEST(MenuPictures, SilhouetteTurnsEveryNonWhitePixelIntoTheShadowColour)
{
    QImage picture(4, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(255, 255, 255, 255));
    picture.setPixel(1, 0, qRgba(0, 0, 0, 0));
    picture.setPixel(2, 0, qRgba(200, 30, 30, 255));
    picture.setPixel(3, 0, qRgba(250, 250, 250, 255));
    const QImage shape = SilhouetteOf(picture, QColor(128, 128, 128));
    EXPECT_EQ(qAlpha(shape.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(shape.pixel(1, 0)), 0);
    EXPECT_EQ(shape.pixel(2, 0), qRgb(128, 128, 128));
    EXPECT_EQ(shape.pixel(3, 0), qRgb(128, 128, 128));
}

// A menu with a picture item, a disabled picture item, a separator and a checked item, drawn.
class DrawnMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        look.SetSelectionColor(QColor(0, 255, 255));
        look.GutterColor = Qt::white;
        look.ItemColor = Qt::white;
        open = menu.addAction(MenuIcon(8), QStringLiteral("Open"));
        open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
        disabled = menu.addAction(MenuIcon(9), QStringLiteral("Save"));
        disabled->setEnabled(false);
        menu.addSeparator();
        checked = menu.addAction(QStringLiteral("Checked"));
        checked->setCheckable(true);
        checked->setChecked(true);
        more = menu.addMenu(QStringLiteral("More"));
        more->addAction(QStringLiteral("Inside"));
        look.AttachMenu(&menu);
        menu.popup(QPoint(10, 10));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    }
    void TearDown() override { menu.close(); }
    QImage shot() { return menu.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    tVornMenu look;
    QMenu menu;
    QAction* open = nullptr;
    QAction* disabled = nullptr;
    QAction* checked = nullptr;
    QMenu* more = nullptr;
};

TEST_F(DrawnMenu, SelectedItemIsAquaWithADarkFrameAndGutterIsWhite)
{
    menu.setActiveAction(open);
    const QImage image = shot();
    const QRect item = menu.actionGeometry(open);
    EXPECT_EQ(item.height(), 20);
    // Between the gutter and the caption.
    EXPECT_EQ(image.pixel(item.left() + 23, item.center().y()), qRgb(0, 255, 255));
    const QColor frame = DarkenColor(QApplication::palette().color(QPalette::Highlight), 50);
    EXPECT_EQ(image.pixel(item.left(), item.center().y()), frame.rgb());

    menu.setActiveAction(checked);
    const QImage after = shot();
    // Not selected any more: the gutter white, the text area in the item colour.
    EXPECT_EQ(after.pixel(item.left() + 1, item.top() + 1), qRgb(255, 255, 255));
    EXPECT_EQ(menu.actionGeometry(menu.actions().at(2)).height(), 5);
}

TEST_F(DrawnMenu, AnItemWithAFurtherMenuShowsItsArrowAtTheRightEnd)
{
    const QImage image = shot();
    const auto blackAtTheRightEnd = [&](QAction* action) {
        const QRect item = menu.actionGeometry(action);
        int black = 0;
        for (int y = item.top(); y <= item.bottom(); ++y)
            for (int x = item.right() - 12; x <= item.right(); ++x)
                black += image.pixel(x, y) == qRgb(0, 0, 0);
        return black;
    };
    EXPECT_GE(blackAtTheRightEnd(more->menuAction()), 12);
    EXPECT_EQ(blackAtTheRightEnd(checked), 0);
}

TEST_F(DrawnMenu, DisabledPictureIsASilhouetteAndCheckedItemHasItsBoxAndMark)
{
    const QImage image = shot();
    const QRect item = menu.actionGeometry(disabled);
    const QColor shadow = QApplication::palette().color(QPalette::Active, QPalette::Dark);
    int shadowPixels = 0;
    int otherColours = 0;
    for (int y = item.top(); y <= item.bottom(); ++y)
        for (int x = item.left(); x < item.left() + 20; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel == shadow.rgb())
                ++shadowPixels;
            else if (pixel != qRgb(255, 255, 255))
                ++otherColours;
        }
    EXPECT_GT(shadowPixels, 20);
    EXPECT_EQ(otherColours, 0);

    const QRect box = menu.actionGeometry(checked);
    EXPECT_EQ(image.pixel(box.left() + 3, box.top() + 3), QColor(191, 255, 255).rgb());
    int black = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x < box.left() + 20; ++x)
            black += image.pixel(x, y) == qRgb(0, 0, 0);
    EXPECT_EQ(black, 21);  // the pattern's black pixels
}

TEST(PopupItems, MeasureAndDraw)
{
    EXPECT_EQ(PopupItemMeasure(true), 3);
    EXPECT_EQ(PopupItemMeasure(false), 22);

    QImage image(120, 25, QImage::Format_RGB32);
    image.fill(Qt::red);
    PopupItemState item;
    item.rect = QRect(0, 0, 120, 22);
    item.caption = QStringLiteral("&Copy\tCtrl+C");
    item.menuColor = QColor(240, 240, 240);
    item.grayTextColor = QColor(128, 128, 128);
    {
        QPainter painter(&image);
        PopupItemDraw(painter, item);
    }
    EXPECT_EQ(image.pixel(26, 10), qRgb(255, 255, 255));  // the gutter
    EXPECT_EQ(image.pixel(27, 1), QColor(240, 240, 240).rgb());
    EXPECT_EQ(image.pixel(0, 23), qRgb(255, 0, 0));       // nothing below the item

    item.highlighted = true;
    {
        QPainter painter(&image);
        PopupItemDraw(painter, item);
    }
    EXPECT_EQ(image.pixel(0, 10), qRgb(0, 0, 255));    // the blue frame
    EXPECT_EQ(image.pixel(5, 20), qRgb(0, 255, 255));  // aqua inside

    item.highlighted = false;
    item.separator = true;
    item.rect = QRect(0, 0, 120, 3);
    image.fill(Qt::red);
    {
        QPainter painter(&image);
        PopupItemDraw(painter, item);
    }
    EXPECT_EQ(image.pixel(60, 1), qRgb(128, 128, 128));
    EXPECT_EQ(image.pixel(10, 1), qRgb(255, 255, 255));
}

TEST(PopupItems, DefaultItemIsWrittenBold)
{
    // Navy pixels of one caption, drawn as an ordinary and as the default item.
    auto navyPixels = [](bool defaultItem) {
        QImage image(200, 22, QImage::Format_RGB32);
        PopupItemState item;
        item.rect = image.rect();
        item.caption = QStringLiteral("Liberation Serif");
        item.menuColor = QColor(240, 240, 240);
        item.font = QFont(QStringLiteral("DejaVu Sans"));
        item.font.setPixelSize(13);
        item.font.setBold(true);  // the menu's font does not decide it
        item.defaultItem = defaultItem;
        {
            QPainter painter(&image);
            PopupItemDraw(painter, item);
        }
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == qRgb(0, 0, 128);
        return count;
    };
    EXPECT_GT(navyPixels(true), navyPixels(false) * 5 / 4);
}

}  // namespace
