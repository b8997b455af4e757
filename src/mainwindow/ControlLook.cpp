/*
 * Gives controls a solid palette background and the program's hand cursor.
 */
#include "mainwindow/ControlLook.h"

#include "kit/VornCursor.h"

#include <QPalette>
#include <QWidget>

void setBackgroundColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Button, color);
    widget->setPalette(palette);
    // Without autofill the widget leaves its Window colour unpainted.
    widget->setAutoFillBackground(true);
}

void setClickCursor(QWidget* widget) { SetProgramCursor(widget, cur3DHand); }
