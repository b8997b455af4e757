#pragma once
// The look of the program's small popup menus (the memo's, the text viewer's,
// the fonts viewer's): 22-pixel items with a white 27-pixel gutter for the
// picture, an aqua selection framed in blue, navy text, no shortcut texts.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QProxyStyle>
#include <QRect>
#include <QString>

class QMenu;
class QPainter;

inline constexpr int PopupGutterWidth = 27;

// An item's height: 3 for a separator, 22 for every other item.
int PopupItemMeasure(bool separator);

// What one item shows.
struct PopupItemState {
    QRect rect;
    QString caption;
    QPixmap picture;
    bool separator = false;
    bool highlighted = false;
    bool enabled = true;
    bool defaultItem = false;  // written bold, as the fonts viewer's font name
    QColor menuColor;      // the system's menu colour
    QColor grayTextColor;  // the system's grey-text colour
    QFont font;            // the menu font
};

void PopupItemDraw(QPainter& painter, const PopupItemState& item);

// The style that measures and draws a popup's items with the two functions above.
class VornPopupStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit VornPopupStyle(QObject* owner = nullptr);

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
};

// Gives a popup menu this look; one style instance serves every popup.
void UsePopupItemLook(QMenu* menu);
