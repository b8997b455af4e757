#pragma once
// The font size edit (edSize). Typed characters pass only while the text stays
// a size of 0 to 255; Backspace is refused, Delete works; Enter empties a
// selection and hands the focus on. The tag holds the last applied size, which
// the spin button counts from.

#include <QLineEdit>

class SizeEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit SizeEdit(QWidget* parent = nullptr);

    // The last size applied to the picture.
    int tag = 22;

signals:
    // Enter was pressed: the focus goes to the memo.
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void EditKeyPress(QKeyEvent* event);
};
