#pragma once
// A colour list: the entries of StandardColorTable, each a swatch and its name
// in the interface language, carrying its colour value.

#include "picture/TextImageParams.h"

#include <QComboBox>

class ColorBox : public QComboBox {
    Q_OBJECT
public:
    explicit ColorBox(QWidget* parent = nullptr);

    // Removes every entry and adds the 17 entries with their names in the
    // interface language; selects the given index again (-1 selects nothing).
    void fill(int selectIndex);

    Color entryColor(int index) const;
    // Selects the first entry whose value equals the colour, the custom entry when none does.
    void selectColor(Color color);
};
