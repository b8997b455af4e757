#include "mainwindow/SizeEdit.h"

#include "mainwindow/SizeText.h"

#include <QKeyEvent>

SizeEdit::SizeEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setContextMenuPolicy(Qt::PreventContextMenu);
    setDragEnabled(false);
}

void SizeEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Backspace) {
        EditKeyPress(event);
        return;
    }
    const QString text = event->text();
    const bool typed = !command && text.size() == 1 && text.at(0).isPrint();
    if (typed) {
        EditKeyPress(event);
        return;
    }
    // Moving the caret, Delete and the edit commands are not typed characters.
    QLineEdit::keyPressEvent(event);
}

void SizeEdit::EditKeyPress(QKeyEvent* event)
{
    event->accept();
    const int key = event->key();
    if (hasSelectedText())
        del();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        emit enterPressed();
        return;
    }
    if (key == Qt::Key_Backspace)
        return;
    // The candidate is the text as it would read with the character typed at
    // the caret, so no digit in front or in the middle can pass 255 either.
    QString candidate = text();
    candidate.insert(cursorPosition(), event->text());
    if (!sizeFromText(candidate))
        return;
    insert(event->text());
}
