#include "viewers/uTexting.h"

TfrmText::TfrmText(QWidget* parent)
    : KitWindow(parent)
{
    setObjectName(QStringLiteral("frmText"));
}
