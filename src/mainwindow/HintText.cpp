/*
 * Keeps a control's whole tooltip text in a dynamic property for controlHint, gives the control
 * only TooltipPartOf that text as its tooltip, and names it for accessibility from its caption or
 * its short part.
 */
#include "mainwindow/HintText.h"

#include "kit/HintPart.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr char HintProperty[] = "glimmersetHint";

// A caption's "&" marks the access key and is not read out.
QString plainCaption(QString caption)
{
    // A doubled "&&" is a literal ampersand. It is parked as U+E000 while the single marks are
    // removed, then put back, so "Save && &Load" becomes "Save & Load".
    caption.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    caption.remove(QLatin1Char('&'));
    caption.replace(QChar(0xE000), QLatin1Char('&'));
    return caption;
}
}  // namespace

QString shortHint(const QString& hint) { return HintBeforeBar(hint); }

QString longHint(const QString& hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    // "Open|Opens a file" gives "Opens a file".
    return bar < 0 ? hint : hint.mid(bar + 1);
}

QString controlHint(const QWidget* widget) { return widget->property(HintProperty).toString(); }

void setControlHint(QWidget* widget, const QString& hint, const QString& caption)
{
    widget->setProperty(HintProperty, hint);
    widget->setToolTip(TooltipPartOf(hint));
    const QString name = caption.isEmpty() ? shortHint(hint).simplified() : plainCaption(caption).simplified();
    widget->setAccessibleName(name);
}
