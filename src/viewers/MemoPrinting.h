#pragma once
// Printing a memo as plain text: one memo line per printed line, in the
// memo's font at the same point size, a new page when a page is full.

#include <QStringList>

class QFont;
class QPlainTextEdit;
class QPrinter;
class QWidget;

// The font the printer draws a memo's text in: the memo's font at the point
// size it has on the screen, drawn with an outline face. A bitmap face (the
// design "MS Sans Serif" is one) has a single pixel size and cannot be
// printed at a point size; the printer then takes the nearest outline face,
// as the desktop's printer font mapping does.
QFont PrinterFontFor(const QFont& screenFont);

// Prints the lines on the printer as one job. False when the printer could
// not be opened, could not start a new page or could not finish the job.
bool PrintTextLines(const QStringList& lines, const QFont& screenFont, QPrinter& printer);

// Prints the lines into a PDF file the way the printer lays them out, made
// whole in memory first and then written with the program's safe writing: a
// full disk or a target that is no file is an error, never a cut-off file.
// Returns an empty text, or what went wrong.
QString PrintTextLinesToPdf(const QStringList& lines, const QFont& screenFont, const QPrinter& printer);

// Prints the memo's lines on the printer chosen in the print dialog. An
// output error shows "Error printing text" over the window and goes to the
// error log; there is no retry.
void PrintMemoText(QWidget* window, const QPlainTextEdit& memo, QPrinter& printer);
