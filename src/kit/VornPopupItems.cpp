/*
 * Measures and paints popup menu items in the program's own look. VornPopupStyle, a proxy style,
 * turns each menu item's style option into a PopupItemState and hands it to PopupItemDraw. It
 * reports item heights through PopupItemMeasure and widens items to fit their caption, while every
 * other element falls through to the base style. UsePopupItemLook attaches one lazily created
 * style, parented to the application, to each menu it is given.
 */
#include "kit/VornPopupItems.h"

#include "kit/MenuImages.h"
#include "kit/PaletteColors.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionMenuItem>

namespace {
using namespace palette;
constexpr int SeparatorHeight = 3;
constexpr int ItemHeight = 22;
constexpr int TextLeft = 27;
constexpr int PictureLeft = 3;
constexpr int TopInset = 3;
}  // namespace

int PopupItemMeasure(bool separator) { return separator ? SeparatorHeight : ItemHeight; }

void PopupItemDraw(QPainter& painter, const PopupItemState& item)
{
    const QRect& r = item.rect;
    painter.fillRect(r, item.menuColor);
    QColor textColor = Navy;
    // A highlighted item gets an aqua fill inside a blue one-pixel frame; the -1 adjustment keeps
    // the frame's right and bottom lines inside r.
    if (item.highlighted && !item.separator) {
        painter.setPen(Blue);
        painter.setBrush(Aqua);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        textColor = Teal;
    } else {
        // Items that are not highlighted, and every separator, get the white gutter; a separator
        // then draws one grey line one pixel below its top, to the right of the gutter, and stops
        // there.
        painter.fillRect(QRect(r.left(), r.top(), PopupGutterWidth, r.height()), Qt::white);
        if (item.separator) {
            painter.setPen(item.grayTextColor);
            painter.drawLine(r.left() + PopupGutterWidth, r.top() + 1, r.right(), r.top() + 1);
            return;
        }
    }
    // Disabled overrides both navy and teal, so a highlighted disabled item still shows silver
    // text.
    if (!item.enabled)
        textColor = Silver;
    if (!item.picture.isNull())
        painter.drawPixmap(r.left() + PictureLeft, r.top() + TopInset, item.picture);
    QFont font = item.font;
    font.setBold(item.defaultItem);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    painter.setFont(font);
    painter.setPen(textColor);
    // No access keys are shown: every "&" goes.
    QString caption = item.caption.section(QLatin1Char('\t'), 0, 0);
    caption.remove(QLatin1Char('&'));
    const QRect textRect(r.left() + TextLeft, r.top() + TopInset, r.width() - TextLeft, r.height() - TopInset);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
}

VornPopupStyle::VornPopupStyle(QObject* owner) { setParent(owner); }

QSize VornPopupStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                       const QWidget* widget) const
{
    const QSize system = QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type == CT_MenuItem && item) {
        // The width stays the system's; a picture and the 27-pixel gutter must still fit.
        const QString caption = item->text.section(QLatin1Char('\t'), 0, 0);
        // Bold is set for the default item so that the measurement matches the bold text
        // PopupItemDraw paints.
        QFont font = widget ? widget->font() : QApplication::font("QMenu");
        font.setBold(item->menuItemType == QStyleOptionMenuItem::DefaultItem);
        // Eight pixels of margin follow the caption: a 100-pixel caption needs 27 + 100 + 8 = 135,
        // and the item takes the larger of this and the system width.
        const int needed = TextLeft + QFontMetrics(font).horizontalAdvance(caption) + 8;
        return {qMax(system.width(), needed), PopupItemMeasure(item->menuItemType == QStyleOptionMenuItem::Separator)};
    }
    return system;
}

int VornPopupStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // Only menus get the menu image size as their small icon size; other widgets keep the base
    // metric.
    if (metric == PM_SmallIconSize && qobject_cast<const QMenu*>(widget))
        return MenuImageSize;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void VornPopupStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || !item) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    PopupItemState state;
    state.rect = item->rect;
    state.caption = item->text;
    state.separator = item->menuItemType == QStyleOptionMenuItem::Separator;
    state.highlighted = item->state & State_Selected;
    state.enabled = item->state & State_Enabled;
    state.defaultItem = item->menuItemType == QStyleOptionMenuItem::DefaultItem;
    if (!item->icon.isNull())
        state.picture = item->icon.pixmap(QSize(MenuImageSize, MenuImageSize), QIcon::Normal);
    state.menuColor = option->palette.color(QPalette::Window);
    state.grayTextColor = option->palette.color(QPalette::Disabled, QPalette::WindowText);
    state.font = widget ? widget->font() : QApplication::font("QMenu");
    // save and restore keep the pen, brush and font that PopupItemDraw sets from leaking into the
    // menu's later painting.
    painter->save();
    PopupItemDraw(*painter, state);
    painter->restore();
}

void UsePopupItemLook(QMenu* menu)
{
    static QPointer<VornPopupStyle> shared;
    // The QPointer turns null if the application deletes the style, and a new style is then made
    // on the next call.
    if (!shared)
        shared = new VornPopupStyle(qApp);
    menu->setStyle(shared);
}
