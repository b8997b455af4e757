/*
 * Sets the tooltip palette and font for the whole application, with the same two colours in the
 * active, inactive and disabled groups so that a tooltip looks the same in every state.
 */
#include "kit/TooltipLook.h"

#include <QFont>
#include <QPalette>
#include <QToolTip>

void InstallTooltipLook()
{
    QPalette palette = QToolTip::palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 0));
        palette.setColor(group, QPalette::ToolTipText, QColor(0, 0, 128));
    }
    QToolTip::setPalette(palette);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(10);
    QToolTip::setFont(font);
}
