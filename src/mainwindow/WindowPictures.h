#pragma once
// The main window's button pictures (resources/mainwindow/<name>.svg), drawn
// ahead on a thread of their own while the windows are built. The main
// window then neither reads nor draws its eleven pictures itself before its
// first drawing; each drawing is the very image the toolkit's picture reader
// would make at that size, so the buttons look the same.

#include <QIcon>
#include <QImage>
#include <QString>

#include <array>

// The side the main window shows its button pictures at.
inline constexpr int WindowPictureSide = 16;

// The pictures the main window shows from its first drawing on.
inline constexpr std::array<const char*, 11> FirstSightPictures{
    "fonts", "bold", "italic", "underline", "strikeout", "align-left", "align-center", "align-right",
    "open", "save", "exit"};

// The font-name list's mark of a scalable font, drawn ahead with the pictures.
inline constexpr char ScalableMarkName[] = "scalable-font-mark";

// The resource a picture is read from.
QString windowPicturePath(const QString& name);

// Draws the picture as the toolkit's picture reader does for a normal
// (enabled) icon of `side`: null when the picture is missing or not square.
QImage DrawWindowPicture(const QString& name, int side);

// Starts drawing FirstSightPictures at WindowPictureSide, and the scalable
// font mark, on a thread of its own. Call it once, after the application
// object exists; without it windowPicture() reads each picture when it is
// first drawn, as it always did.
void StartDrawingWindowPictures();

// What was drawn ahead under a name; null when nothing was (never started).
QImage drawnAhead(const QString& name);

// A picture of the main window's own, from resources/mainwindow/<name>.svg.
// When it was drawn ahead, the icon shows that drawing at WindowPictureSide
// in every look and reads the picture only when asked for another side. Null
// without the program's resources (a test program).
QIcon windowPicture(const QString& name);
