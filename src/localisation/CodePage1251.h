#pragma once
// The program keeps its texts as Unicode and writes 8-bit files in the
// Windows-1251 (Cyrillic) code page.

#include <QByteArray>
#include <QString>

// The text in Windows-1251: one byte per character, and exactly one "?" for
// every character the code page cannot hold (a character outside the Basic
// Multilingual Plane, written as a surrogate pair, is one character).
QByteArray toWindows1251(const QString& text);

// The text of Windows-1251 bytes.
QString fromWindows1251(const QByteArray& bytes);
