#pragma once
// The view window's size read-out: the label's width and height and whether the
// whole picture fits in the picture panel (strictly smaller both ways).

#include <QSize>
#include <QString>

struct StatusReadout {
    QString width;
    QString height;
    int indicator = -1;  // -1 none, 0 not the whole picture, 1 the whole picture
};

StatusReadout statusReadout(bool labelHasText, bool placeholder, QSize labelSize, QSize panelSize);
