#include "mainwindow/WarningBeep.h"

#include <QApplication>

void WarningBeep() { QApplication::beep(); }
