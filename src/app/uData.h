#pragma once
// Program-wide data shared by the windows: the product name, the system's
// edge width and the stored window places.

#include <QString>
#include <QtGlobal>

inline const QString ProductName = QStringLiteral("Glimmerset");
// What the About window shows of this program.
inline const QString ProgramVersion = QStringLiteral("3.1");
inline const QString ProgramYears = QStringLiteral("2009-2019");

// Width of a three-dimensional window edge. The preview label sits this far
// from its panel's corner; the main window's layout uses it too.
inline constexpr int EdgeWidth = 2;

// A packed window place: left (or width) in the high 16 bits, top (or height)
// in the low 16 bits; -1 when nothing is stored.
struct WindowPlaces {
    qint32 mainPosition = -1;
    qint32 viewPosition = -1;
    qint32 viewSize = -1;
};
WindowPlaces& StoredWindowPlaces();
