#include "mainwindow/PastedText.h"

#include <QMimeData>

QString pastedText(const QMimeData* source)
{
    // A clipboard that no program owns yet comes as data without a single
    // format; asking only for text keeps such data, and pictures, out.
    if (!source || !source->hasText())
        return {};
    // Another program's text is fetched anew at every request, so it is read once.
    QString text = source->text();
    // A NUL is no character anyone types, and it would go from the memo into
    // the parameter file, which the program then refuses to read back. Every
    // NUL is dropped; the characters around it are kept.
    text.remove(QChar(u'\0'));
    return text;
}
