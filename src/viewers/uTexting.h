#pragma once
// The text viewer that shows a saved parameter file. It lives, hidden and
// empty, from start-up to exit.

#include "kit/KitWindow.h"

class TfrmText : public KitWindow {
    Q_OBJECT
public:
    explicit TfrmText(QWidget* parent = nullptr);
};
