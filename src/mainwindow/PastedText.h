#pragma once
// What a paste or a drop puts into the program's edit controls: the plain text
// of the clipboard, the selection or the dropped data, and nothing else.

#include <QString>

class QMimeData;

// The plain text of the data, read once, without its NUL characters; empty
// when there is no data or no text in it (only a picture, only formatted text
// with no plain text beside it, nothing at all).
QString pastedText(const QMimeData* source);
