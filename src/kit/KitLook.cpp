#include "kit/KitLook.h"

#include <QPalette>
#include <QWidget>

QFont designFont(const QString& family, int pixels, bool bold, bool italic)
{
    QFont font(family);
    // Where the windows' faces are not installed, the faces of the same
    // widths take their place, so captions keep their room. Every window asks
    // for its fonts this one way, so a face the main window has found is not
    // looked for again when another window names it.
    const bool serif = family.contains(QLatin1String("Times"), Qt::CaseInsensitive);
    font.setFamilies({family, serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void setTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, color);
        palette.setColor(group, QPalette::ButtonText, color);
        palette.setColor(group, QPalette::Text, color);
    }
    widget->setPalette(palette);
}
