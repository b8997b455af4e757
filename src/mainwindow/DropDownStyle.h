#pragma once
// Lists of the main window drop down below their box and show as many entries
// as they are given (maxVisibleItems), then scroll. The toolkit's own look for
// a list without typing opens it over the box with every entry at once.

class QComboBox;

void dropDownBelow(QComboBox* list);
