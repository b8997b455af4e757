#pragma once
// A label that shows a number (a colour channel in hexadecimal or decimal, a
// colour's decimal value). To accessibility clients it is a text with a name
// of its own and the number as its value.

#include <QLabel>

class ReadoutLabel : public QLabel {
    Q_OBJECT
public:
    // The shown text is read in this base; the value runs from 0 to `maximum`.
    ReadoutLabel(int base, int maximum, QWidget* parent = nullptr);

    int base() const { return m_base; }
    int maximum() const { return m_maximum; }
    // The number shown, or 0 while the text is not one.
    int value() const;

private:
    int m_base;
    int m_maximum;
};
