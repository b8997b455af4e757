#pragma once
// The lines a text view shows, one entry per line of its document.

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

inline QStringList DocumentLines(const QTextDocument& document)
{
    QStringList lines;
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}
