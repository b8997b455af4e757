/*
 * Turns Qt menu bars and popup menus into owner-drawn ones by acting as their style. AttachMenu
 * makes this instance the style of a bar or menu and of every submenu below it, and gives each the
 * instance's font. From then on the toolkit asks this instance for item sizes, margins, hints and
 * painting. Sizes and picture places come from the pure rules of VornMenuRules, and drawControl
 * hands popup and bar items to drawPopupItem and drawBarItem. The colour fields are read at each
 * paint, so a change shows on the next repaint; SharedVornMenu creates the program-wide instance
 * on first use.
 */
#include "kit/VornMenus.h"

#include "kit/MenuImages.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionMenuItem>

namespace {

// Reads the application palette at every call, so the bar face, shadow and highlight follow
// palette changes; the four colour fields instead keep the value they were given.
QColor systemColor(QPalette::ColorRole role) { return QApplication::palette().color(QPalette::Active, role); }
QColor buttonFace() { return systemColor(QPalette::Button); }
QColor buttonShadow() { return systemColor(QPalette::Dark); }
QColor highlight() { return systemColor(QPalette::Highlight); }

// The caption and the shortcut's text of an item ("Caption\tCtrl+O").
QString captionOf(const QString& text) { return text.section(QLatin1Char('\t'), 0, 0); }
// Everything after the first tab; a text without a tab has no shortcut, and any further tabs stay
// in the shortcut.
QString shortcutOf(const QString& text) { return text.section(QLatin1Char('\t'), 1); }

// Pixels between the gutter and the caption, and between the item's right edge and the shortcut or
// the submenu arrow.
constexpr int TextGap = 5;
// The arrow of an item that opens a further menu: a small triangle at the right end.
constexpr int SubMenuArrowHalf = 4;

}  // namespace

// Starts from the font the application sets for menus.
tVornMenu::tVornMenu(QObject* owner)
    : m_font(QApplication::font("QMenu"))
{
    // An owner, when given, deletes the style along with itself.
    setParent(owner);
    GutterColor = Qt::white;
    // With percent 85, a button-face channel of 240 becomes round(0.85 x 15 + 240) = round(252.75)
    // = 253, so items sit almost white.
    ItemColor = LightenColor(buttonFace(), 85);
    SelectionColor = LightenColor(highlight(), 65);
    CheckedColor = LightenColor(highlight(), 75);
}

void tVornMenu::SetSelectionColor(const QColor& color)
{
    SelectionColor = color;
    // The checked colour is derived only here; assigning SelectionColor directly leaves
    // CheckedColor as it was.
    CheckedColor = LightenColor(color, 75);
}

void tVornMenu::AttachMenu(QMenuBar* bar)
{
    if (!bar)
        return;
    // From here on the bar asks this instance for all its sizes and painting; a later setFont
    // reaches the bar only through another AttachMenu.
    bar->setStyle(this);
    bar->setFont(m_font);
    for (QAction* item : bar->actions())
        AttachItem(item);
}

void tVornMenu::AttachMenu(QMenu* menu)
{
    if (!menu)
        return;
    menu->setStyle(this);
    // The menu's font must equal m_font: shortcutColumnOf measures with the menu's font while
    // sizeFromContents measures with m_font, and the two widths are meant to cancel.
    menu->setFont(m_font);
    // Only actions present now are visited; each submenu is reached through AttachItem, which
    // calls back here, so the walk goes to every depth and stops at actions without a menu.
    for (QAction* item : menu->actions())
        AttachItem(item);
}

void tVornMenu::AttachItem(QAction* item)
{
    if (item)
        AttachMenu(item->menu());
}

// Counts only visible, non-separator actions that have a shortcut, in the text form the toolkit
// shows; a null menu or one without shortcuts gives 0.
int tVornMenu::shortcutColumnOf(const QMenu* menu)
{
    // The toolkit's own count: the widest shortcut text in the menu's font.
    int column = 0;
    if (!menu)
        return column;
    const QFontMetrics metrics(menu->font());
    for (const QAction* action : menu->actions())
        if (action->isVisible() && !action->isSeparator() && !action->shortcut().isEmpty())
            column = qMax(column, metrics.horizontalAdvance(action->shortcut().toString(QKeySequence::NativeText)));
    return column;
}

MenuMeasureInput tVornMenu::measureInput(const QStyleOptionMenuItem& item) const
{
    MenuMeasureInput input;
    // A menu has its picture list when any of its items carries a picture.
    input.hasPictures = item.maxIconWidth > 0;
    // Pictures are always laid out at the square size also reported for PM_SmallIconSize, whatever
    // the icon's own size.
    input.pictureSize = QSize(MenuImageSize, MenuImageSize);
    input.textHeightW = QFontMetrics(m_font).boundingRect(QLatin1Char('W')).height();
    input.minItemHeight = MinItemHeight;
    input.minItemWidth = MinItemWidth;
    return input;
}

QSize tVornMenu::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type == CT_MenuItem && item) {
        const bool separator = item->menuItemType == QStyleOptionMenuItem::Separator;
        // The tab is dropped, so the width is caption and shortcut run together: a 40-pixel
        // caption and a 30-pixel shortcut give 70. MenuItemSizeForLayout then takes the menu's
        // widest shortcut, say 45, back out, because the toolkit adds that column itself.
        const int textWidth = QFontMetrics(m_font).horizontalAdvance(captionOf(item->text) + shortcutOf(item->text));
        const QSize measured = MeasurePopupMenuItem(measureInput(*item), separator, textWidth);
        // A widget that is not a QMenu gives a shortcut column of 0.
        return MenuItemSizeForLayout(measured, shortcutColumnOf(qobject_cast<const QMenu*>(widget)));
    }
    if (type == CT_MenuBarItem && item) {
        const QFontMetrics metrics(m_font);
        // Only the base style's height is kept; the width comes from the caption plus one average
        // character on each side.
        const QSize proposed = QProxyStyle::sizeFromContents(type, option, size, widget);
        return MeasureMenuBarItem(metrics.horizontalAdvance(item->text), metrics.averageCharWidth(), proposed.height());
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

int tVornMenu::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    // No margins, so items reach the panel's edges; the panel is one pixel wide, matching the
    // one-pixel frame drawn for PE_FrameMenu.
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_MenuBarVMargin:
    case PM_MenuBarHMargin:
    case PM_MenuBarPanelWidth:
        return 0;
    case PM_MenuPanelWidth:
        return 1;
    case PM_SmallIconSize:
        // Only popup menus get the picture size; other widgets keep the base style's small icon
        // size.
        if (qobject_cast<const QMenu*>(widget))
            return MenuImageSize;
        break;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int tVornMenu::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const
{
    // A separator in the menu bar moves every later item to the right end of the bar.
    if (hint == SH_DrawMenuBarSeparator)
        return 1;
    // A disabled item is highlighted like any other, so that its hint can say
    // what it would do.
    if (hint == SH_Menu_AllowActiveAndDisabled)
        return 1;
    // The bar's items light up under the mouse (hot) before any menu is open.
    if (hint == SH_MenuBar_MouseTracking)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void tVornMenu::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    switch (element) {
    case PE_FrameMenu:
        painter->setPen(buttonShadow());
        painter->setBrush(Qt::NoBrush);
        // Shrunk by one pixel because a one-pixel outline of a QRect covers one column and one row
        // beyond its width and height.
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        return;
    case PE_PanelMenu:
        painter->fillRect(option->rect, ItemColor);
        return;
    case PE_PanelMenuBar:
        painter->fillRect(option->rect, buttonFace());
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void tVornMenu::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    // Null when the option is not a menu item option; those cases fall through to the base style.
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    switch (element) {
    case CE_MenuItem:
        if (item) {
            // drawPopupItem changes font, pen and brush; restoring keeps them from leaking into
            // later items.
            painter->save();
            drawPopupItem(*item, *painter);
            painter->restore();
            return;
        }
        break;
    case CE_MenuBarItem:
        if (item) {
            painter->save();
            drawBarItem(*item, *painter);
            painter->restore();
            return;
        }
        break;
    case CE_MenuBarEmptyArea:
    case CE_MenuEmptyArea:
        // Empty space gets the same colours as the panels, so no base-style background shows
        // between or after items.
        painter->fillRect(option->rect, element == CE_MenuBarEmptyArea ? buttonFace() : ItemColor);
        return;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void tVornMenu::drawPopupItem(const QStyleOptionMenuItem& item, QPainter& painter) const
{
    const QRect r = item.rect;
    const int left = r.left();
    const int top = r.top();
    // right and bottom are one past the last pixel column and row.
    const int right = r.left() + r.width();
    const int bottom = r.top() + r.height();
    const bool separator = item.menuItemType == QStyleOptionMenuItem::Separator;
    const bool selected = (item.state & State_Selected) && !separator;
    const bool enabled = item.state & State_Enabled;
    const bool checked = item.checkType != QStyleOptionMenuItem::NotCheckable && item.checked;
    const MenuMeasureInput input = measureInput(item);
    const int gutter = MenuGutterWidth(input, r.height(), separator);
    const QPen darkHighlight(DarkenColor(highlight(), 50));

    painter.setFont(m_font);
    if (selected) {
        painter.setPen(darkHighlight);
        painter.setBrush(SelectionColor);
        painter.drawRect(QRect(left, top, r.width() - 1, r.height() - 1));
    } else {
        // An unselected item is split into the gutter strip and the item area; a selected one is a
        // single framed rectangle over both.
        painter.fillRect(QRect(left, top, gutter, r.height()), GutterColor);
        painter.fillRect(QRect(left + gutter, top, right - left - gutter, r.height()), ItemColor);
    }
    if (checked) {
        painter.setPen(darkHighlight);
        painter.setBrush(CheckedColor);
        // A frame inside the gutter: with a 24-pixel gutter and an item at 0,0 that is 22 high,
        // the outline covers columns 1..22 and rows 1..21, leaving column 0 and the gutter's last
        // column, 23, free.
        painter.drawRect(QRect(QPoint(left + 1, top + 1), QPoint(left + gutter - 2, bottom - 1)).adjusted(0, 0, -1, -1));
    }
    // A picture takes precedence over the check mark: a checked item with a picture shows it
    // inside the checked frame, and the mark is drawn only when there is no picture to show.
    if (input.hasPictures && !item.icon.isNull()) {
        const QPoint at = MenuPicturePosition(r, gutter, input.pictureSize);
        const QPixmap picture = item.icon.pixmap(input.pictureSize, QIcon::Normal);
        // The disabled look is not taken from the icon's disabled mode but made as a silhouette in
        // the shadow colour.
        if (enabled)
            painter.drawPixmap(at, picture);
        else
            painter.drawImage(at, SilhouetteOf(picture.toImage(), buttonShadow()));
    } else if (checked) {
        painter.drawImage(MenuPicturePosition(r, gutter, QSize(CheckMarkSide, CheckMarkSide)), CheckMarkPicture());
    }

    const int textLeft = left + gutter + TextGap;
    if (separator) {
        // The separator line starts after the gutter and the gap, leaving the gutter plain; in a
        // 9-pixel item at top 0 it lies on row 4.
        const int middle = top + r.height() / 2;
        painter.setPen(buttonShadow());
        painter.drawLine(textLeft, middle, right, middle);
        return;
    }
    QFont font = m_font;
    font.setBold(item.menuItemType == QStyleOptionMenuItem::DefaultItem);
    painter.setFont(font);
    painter.setPen(enabled ? QColor(Qt::black) : QColor(128, 128, 128));
    const QRect textRect(textLeft, top, right - textLeft, r.height());
    const int flags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextDontClip;
    const QString caption = captionOf(item.text);
    const QFontMetrics metrics(font);
    // Only the caption is elided, counting mnemonic marks as the drawing does; the shortcut is
    // drawn over the same rectangle from the right.
    const QString shown = metrics.horizontalAdvance(caption) > textRect.width()
        ? metrics.elidedText(caption, Qt::ElideRight, textRect.width(), Qt::TextShowMnemonic)
        : caption;
    painter.drawText(textRect, flags | Qt::AlignLeft, shown);
    const QString shortcut = shortcutOf(item.text);
    if (!shortcut.isEmpty())
        painter.drawText(textRect.adjusted(0, 0, -TextGap, 0), flags | Qt::AlignRight, shortcut);
    if (item.menuItemType == QStyleOptionMenuItem::SubMenu) {
        // The items are drawn whole here, so the arrow that says "more
        // behind this item" is drawn here too, in the caption's colour.
        const int tip = right - TextGap - 1;
        const int middle = top + r.height() / 2;
        // With right 200 and middle 11, tip is 194 and the corners are 190,7, 194,11 and 190,15: a
        // triangle four pixels deep and eight high.
        const QPoint arrow[] = {{tip - SubMenuArrowHalf, middle - SubMenuArrowHalf},
                                {tip, middle},
                                {tip - SubMenuArrowHalf, middle + SubMenuArrowHalf}};
        // Filled with the pen's colour, black or grey like the caption.
        painter.setBrush(painter.pen().color());
        painter.drawPolygon(arrow, 3);
    }
}

void tVornMenu::drawBarItem(const QStyleOptionMenuItem& item, QPainter& painter) const
{
    const QRect r = item.rect;
    const int left = r.left();
    const int top = r.top();
    const int right = r.left() + r.width();
    const int bottom = r.top() + r.height();
    // Selected and sunken means the item's menu is open; selected alone means the mouse is over
    // it.
    const bool open = (item.state & State_Selected) && (item.state & State_Sunken);
    const bool hot = (item.state & State_Selected) && !open;

    painter.setFont(m_font);
    if (open) {
        // A tab: light fill and a dark frame open at the bottom.
        painter.fillRect(r, LightenColor(buttonFace(), 50));
        painter.setPen(DarkenColor(buttonShadow(), 50));
        const QPoint frame[] = {{left, bottom - 1}, {left, top}, {right - 1, top}, {right - 1, bottom}};
        painter.drawPolyline(frame, 4);
    } else if (hot) {
        painter.setPen(DarkenColor(highlight(), 50));
        painter.setBrush(SelectionColor);
        painter.drawRect(QRect(left, top, r.width() - 1, r.height() - 1));
    } else {
        painter.fillRect(r, buttonFace());
    }
    painter.setPen((item.state & State_Enabled) ? QColor(Qt::black) : QColor(128, 128, 128));
    // Centred in the whole item, which MeasureMenuBarItem made one average character wider on each
    // side than the caption.
    painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextDontClip, item.text);
}

tVornMenu& SharedVornMenu()
{
    // Owned by the application object, so it goes before the toolkit does.
    static QPointer<tVornMenu> shared;
    // The QPointer turns null once the instance is deleted, so a later call creates a new one
    // instead of returning a dangling reference.
    if (!shared)
        shared = new tVornMenu(qApp);
    return *shared;
}
