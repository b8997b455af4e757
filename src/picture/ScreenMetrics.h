#pragma once
#include <QtGlobal>

// Logical pixels per inch of the primary screen; 96 when there is no screen.
qreal screenDotsPerInch();
