// The style that reads the menu bar's overflow arrow only when it is drawn:
// the arrow looks exactly as the toolkit's own, every other picture is the
// base style's, and an arrow outliving its style draws nothing.

#include "kit/DeferredToolkitIcons.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <gtest/gtest.h>

#include <memory>

namespace {

QImage pixelsOf(const QIcon& icon, int side) { return icon.pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32); }

TEST(DeferredToolkitIcons, DrawsEveryPictureAsTheBaseStyle)
{
    const QString name = QApplication::style()->name();
    std::unique_ptr<QStyle> plain(QStyleFactory::create(name));
    DeferredToolkitIcons deferred(QStyleFactory::create(name));
    const QStyle::StandardPixmap pictures[] = {QStyle::SP_ToolBarHorizontalExtensionButton,
                                               QStyle::SP_ToolBarVerticalExtensionButton,
                                               QStyle::SP_DialogOkButton, QStyle::SP_FileIcon};
    for (QStyle::StandardPixmap which : pictures) {
        SCOPED_TRACE(int(which));
        const QIcon expected = plain->standardIcon(which);
        const QIcon icon = deferred.standardIcon(which);
        ASSERT_FALSE(expected.isNull());
        EXPECT_FALSE(icon.isNull());
        EXPECT_EQ(icon.availableSizes(), expected.availableSizes());
        for (int side : {8, 16, 24}) {
            EXPECT_EQ(icon.actualSize(QSize(side, side)), expected.actualSize(QSize(side, side)));
            EXPECT_EQ(pixelsOf(icon, side), pixelsOf(expected, side));
        }
        // A copy of the icon draws the same.
        const QIcon copy = icon;
        EXPECT_EQ(pixelsOf(copy, 16), pixelsOf(expected, 16));
    }
}

TEST(DeferredToolkitIcons, DefersOnlyTheOverflowArrowsAskedWithoutAnOption)
{
    EXPECT_TRUE(IsDeferredToolkitIcon(QStyle::SP_ToolBarHorizontalExtensionButton));
    EXPECT_TRUE(IsDeferredToolkitIcon(QStyle::SP_ToolBarVerticalExtensionButton));
    EXPECT_FALSE(IsDeferredToolkitIcon(QStyle::SP_TitleBarMenuButton));
    EXPECT_FALSE(IsDeferredToolkitIcon(QStyle::SP_ArrowRight));

    // A right-to-left option is answered at once, with the base's mirrored arrow.
    const QString name = QApplication::style()->name();
    std::unique_ptr<QStyle> plain(QStyleFactory::create(name));
    DeferredToolkitIcons deferred(QStyleFactory::create(name));
    QStyleOption option;
    option.direction = Qt::RightToLeft;
    const QStyle::StandardPixmap arrow = QStyle::SP_ToolBarHorizontalExtensionButton;
    EXPECT_EQ(pixelsOf(deferred.standardIcon(arrow, &option), 16), pixelsOf(plain->standardIcon(arrow, &option), 16));
}

TEST(DeferredToolkitIcons, AnArrowOutlivingItsStyleIsEmpty)
{
    QIcon icon;
    {
        DeferredToolkitIcons deferred(QStyleFactory::create(QApplication::style()->name()));
        icon = deferred.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    }
    EXPECT_TRUE(icon.isNull());
    EXPECT_TRUE(icon.pixmap(16, 16).isNull());
}

TEST(DeferredToolkitIcons, AMenuBarUnderTheStyleShowsTheToolkitsArrow)
{
    const QString name = QApplication::style()->name();
    std::unique_ptr<QStyle> plain(QStyleFactory::create(name));
    // The application owns its style and deletes the one it replaces.
    InstallDeferredToolkitIcons();
    ASSERT_NE(qobject_cast<DeferredToolkitIcons*>(QApplication::style()), nullptr);
    {
        QMenuBar bar;
        // The bar too narrow for its menus shows the overflow button.
        for (const char* title : {"First menu", "Second menu", "Third menu", "Fourth menu"})
            bar.addMenu(QString::fromLatin1(title));
        bar.resize(60, bar.sizeHint().height());
        bar.show();
        QApplication::processEvents();
        QWidget* arrow = bar.findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
        ASSERT_NE(arrow, nullptr);
        EXPECT_TRUE(arrow->isVisible());
        const QIcon shown = arrow->property("icon").value<QIcon>();
        EXPECT_EQ(pixelsOf(shown, 16), pixelsOf(plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton), 16));
    }
    QApplication::setStyle(QStyleFactory::create(name));
}

}  // namespace
