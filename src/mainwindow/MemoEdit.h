#pragma once
// The memo: the picture text's edit control. Everything that brings text into
// it from outside (Ctrl+V, Shift+Insert, Edit > Paste, the popup's Paste, a
// middle click, a drop) and everything it hands out (Copy, Cut, a drag, the
// selection) is plain text.
//
// The toolkit's own reading of pasted data takes the first of its formats
// without looking whether there is one: a clipboard that no program owns yet
// (a fresh desktop session) has none, and Ctrl+V there ended the program. The
// memo reads the data itself, through pastedText, and never hands it on.

#include <QPlainTextEdit>

class MemoEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoEdit(QWidget* parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
};
