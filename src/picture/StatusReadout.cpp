/*
 * Fills the read-out: zeros and no indicator without drawn text, else the label's size and whether
 * it fits strictly inside.
 */
#include "picture/StatusReadout.h"

StatusReadout statusReadout(bool labelHasText, bool placeholder, QSize labelSize, QSize panelSize)
{
    if (!labelHasText || placeholder)
        return {QStringLiteral("0"), QStringLiteral("0"), -1};
    const bool whole = labelSize.width() < panelSize.width() && labelSize.height() < panelSize.height();
    return {QString::number(labelSize.width()), QString::number(labelSize.height()), whole ? 1 : 0};
}
