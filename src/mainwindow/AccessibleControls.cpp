/*
 * Registers a factory with Qt's accessibility framework once per process, giving ReadoutLabel,
 * ColorBox and SpinButton widgets descriptions of their own. The factory matches the class name
 * and wraps the widget in a matching interface. The readout and spin button also expose a value
 * interface that reports their value and maximum, with 0 as minimum and 1 as step; values written
 * through it are ignored. The spin button offers increase and decrease actions that step it once,
 * and the colour list offers a show-menu action that opens its popup.
 */
#include "mainwindow/AccessibleControls.h"

#include "mainwindow/ColorBox.h"
#include "mainwindow/ReadoutLabel.h"
#include "mainwindow/SpinButton.h"

#include <QAccessibleWidget>

namespace {

class ReadoutAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ReadoutAccessible(ReadoutLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // The value is the label's shown text, so a hex readout reports "C0" where currentValue
        // gives the number.
        if (t == QAccessible::Value)
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    // The base class does not know this interface, so clients could not find the value without
    // this cast.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return label()->value(); }
    void setCurrentValue(const QVariant&) override {}  // a read-out: the scroll bars set it
    QVariant maximumValue() const override { return label()->maximum(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    // The static cast holds because describe builds this description only for the "ReadoutLabel"
    // class name.
    ReadoutLabel* label() const { return static_cast<ReadoutLabel*>(widget()); }
};

class SpinButtonAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinButtonAccessible(SpinButton* button)
        : QAccessibleWidget(button, QAccessible::SpinBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(button()->value());
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QStringList actionNames() const override
    {
        return {QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction()};
    }
    void doAction(const QString& actionName) override
    {
        // Each action steps the button by one; unknown action names do nothing.
        if (actionName == QAccessibleActionInterface::increaseAction())
            button()->stepOnce(true);
        else if (actionName == QAccessibleActionInterface::decreaseAction())
            button()->stepOnce(false);
    }
    // No keys are reported for either action.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    QVariant currentValue() const override { return button()->value(); }
    void setCurrentValue(const QVariant&) override {}  // the size is typed in its edit
    QVariant maximumValue() const override { return button()->maximum(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    SpinButton* button() const { return static_cast<SpinButton*>(widget()); }
};

// The toolkit names a list on this desktop by its current entry and leaves the
// name to a label beside it; the colour lists have no such label, so they
// carry their own name and give the entry as their value.
class ColorListAccessible : public QAccessibleWidget {
public:
    explicit ColorListAccessible(ColorBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // This description has no value interface, so the chosen entry reaches clients only as the
        // Value text.
        if (t == QAccessible::Value)
            return list()->currentText();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {QAccessibleActionInterface::showMenuAction()}; }
    void doAction(const QString& actionName) override
    {
        if (actionName == QAccessibleActionInterface::showMenuAction())
            list()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    ColorBox* list() const { return static_cast<ColorBox*>(widget()); }
};

// Matching is by exact class-name text. A null result leaves the object to other factories and to
// Qt's built-in descriptions.
QAccessibleInterface* describe(const QString& className, QObject* object)
{
    if (className == QLatin1String("ColorBox"))
        return new ColorListAccessible(static_cast<ColorBox*>(object));
    if (className == QLatin1String("ReadoutLabel"))
        return new ReadoutAccessible(static_cast<ReadoutLabel*>(object));
    if (className == QLatin1String("SpinButton"))
        return new SpinButtonAccessible(static_cast<SpinButton*>(object));
    return nullptr;
}

}  // namespace

void installAccessibleControls()
{
    // Each control's constructor calls this; the flag keeps the same factory from being registered
    // again.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(describe);
        installed = true;
    }
}
