#include "mainwindow/ControlLook.h"

#include "kit/VornCursor.h"

#include <QPalette>
#include <QWidget>

QFont pixelFont(const QString& family, int pixels, bool bold, bool italic)
{
    QFont font = designFont(family, pixels, bold, italic);
    // Where the window's faces are not installed, the faces of the same
    // widths take their place, so captions keep their room.
    const bool serif = family.contains(QLatin1String("Times"), Qt::CaseInsensitive);
    font.setFamilies({family, serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans")});
    return font;
}

void setBackgroundColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Button, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setClickCursor(QWidget* widget) { SetProgramCursor(widget, cur3DHand); }

#include <QFile>
#include <QIcon>

QIcon windowPicture(const QString& name)
{
    const QString path = QStringLiteral(":/mainwindow/%1.svg").arg(name);
    // Without the program's resources (a test program) the controls go without pictures.
    return QFile::exists(path) ? QIcon(path) : QIcon();
}
