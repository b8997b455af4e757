#include "mainwindow/MemoEdit.h"

#include "mainwindow/PastedText.h"

#include <QMimeData>
#include <QTextCursor>

MemoEdit::MemoEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
}

bool MemoEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return !pastedText(source).isEmpty();
}

void MemoEdit::insertFromMimeData(const QMimeData* source)
{
    // The toolkit's own check of a read-only control is in the reading this replaces.
    if (isReadOnly())
        return;
    const QString text = pastedText(source);
    if (text.isEmpty())
        return;
    // One edit at the caret, replacing the selection. The edit block keeps it
    // apart in the undo history: text of one line would otherwise join the
    // typing before it, and Undo would take back both.
    QTextCursor block = textCursor();
    block.beginEditBlock();
    insertPlainText(text);
    block.endEditBlock();
    ensureCursorVisible();
}

QMimeData* MemoEdit::createMimeDataFromSelection() const
{
    // The selection's lines come joined by the toolkit's paragraph separator;
    // other programs expect line feeds.
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}
