#pragma once
// The owner-drawn menus: a light, flat look with a coloured gutter holding the
// item's picture or check mark, a light selection rectangle, shortcuts at the
// right and separators as thin lines. An instance is attached to a menu bar
// or a menu and from then on measures and paints every item of it; an item is
// drawn by the instance attached to it last. One shared instance serves the
// whole program; a window may make further instances with other colours or fonts.

#include "kit/VornMenuRules.h"

#include <QFont>
#include <QProxyStyle>

class QAction;
class QMenu;
class QMenuBar;
class QStyleOptionMenuItem;

class tVornMenu : public QProxyStyle {
    Q_OBJECT
public:
    // The defaults: the system's menu font, white gutter, items and selection
    // lightened from the system's colours, no minimum width, 18 pixels high.
    explicit tVornMenu(QObject* owner = nullptr);

    QColor GutterColor;
    QColor ItemColor;
    QColor SelectionColor;
    QColor CheckedColor;
    int MinItemWidth = 0;
    int MinItemHeight = 18;

    const QFont& font() const { return m_font; }
    // Copies the font; attached menus take it from their next attachment on.
    void setFont(const QFont& font) { m_font = font; }
    // The selection colour, and the checked colour 75 % of the way from it to white.
    void SetSelectionColor(const QColor& color);

    // Hands every item of a menu bar or menu, at every depth, to this instance; nothing for none.
    void AttachMenu(QMenuBar* bar);
    void AttachMenu(QMenu* menu);
    // Hands one item and every item below it to this instance; nothing for none.
    void AttachItem(QAction* item);

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;

private:
    static int shortcutColumnOf(const QMenu* menu);
    MenuMeasureInput measureInput(const QStyleOptionMenuItem& item) const;
    void drawPopupItem(const QStyleOptionMenuItem& item, QPainter& painter) const;
    void drawBarItem(const QStyleOptionMenuItem& item, QPainter& painter) const;

    QFont m_font;
};

// The instance every menu of the program starts from; it lives as long as the application.
tVornMenu& SharedVornMenu();
