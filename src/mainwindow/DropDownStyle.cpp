/*
 * Wraps the current style in a proxy so that combo-box popups open as a plain list below the box.
 */
#include "mainwindow/DropDownStyle.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QProxyStyle>

namespace {

class DropDownStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // Zero turns off the popup placed over the box; every other hint goes to the wrapped
        // style.
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

void dropDownBelow(QComboBox* list)
{
    // One style for every list, living as long as the application.
    static QPointer<DropDownStyle> style;
    if (!style) {
        style = new DropDownStyle;
        // The application owns the style and deletes it at exit.
        style->setParent(qApp);
    }
    list->setStyle(style);
}
