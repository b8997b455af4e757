#pragma once
// Text from outside the program (a file name, a text the user typed) shown in
// a one-line message or a log record: every control character is written out
// ("\r", "\n", "\t", "\x1B" and so on), so a line break or a tab inside a
// name can neither split a message or a field nor start one of its own, and
// a terminal's escape sequence is shown rather than obeyed.

#include <QString>

QString ControlsWrittenOut(const QString& text);
