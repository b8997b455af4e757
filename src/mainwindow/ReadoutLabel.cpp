/*
 * Reads its shown text back as a number in its base: in base 16, "FF" gives 255.
 */
#include "mainwindow/ReadoutLabel.h"

#include "mainwindow/AccessibleControls.h"

ReadoutLabel::ReadoutLabel(int base, int maximum, QWidget* parent)
    : QLabel(parent)
    , m_base(base)
    , m_maximum(maximum)
{
    installAccessibleControls();
}

int ReadoutLabel::value() const
{
    bool ok = false;
    const int number = text().trimmed().toInt(&ok, m_base);
    return ok ? number : 0;
}
