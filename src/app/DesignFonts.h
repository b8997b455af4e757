#pragma once
// The windows are designed in "Tahoma" and "MS Sans Serif", and "Tahoma" is
// the initial font of every picture. Debian's fonts-wine carries free fonts
// with these family names in a folder the font system does not index, so the
// program adds them to its own font list at start-up. Without them the font
// system's substitutes serve, as they always did.

#include <QString>
#include <QStringList>

// Where fonts-wine keeps its fonts.
inline constexpr char DesignFontFolder[] = "/usr/share/wine/fonts";

// One design font file and the family it carries.
struct DesignFontFile {
    const char* family;
    const char* fileName;
};

// Tahoma is an outline font; MS Sans Serif is the bitmap font of the old
// dialogs (13, 16 and 20 pixel strikes), with Cyrillic. The package's
// "tahomabd.ttf" is left out on purpose: it calls itself bold but its outlines
// have the regular weight, so with it every bold Tahoma text (captions, a
// picture's Bold style) would come out regular. Without it the toolkit
// thickens the regular outlines, and bold looks bold.
inline constexpr DesignFontFile DesignFontFiles[] = {
    {"Tahoma", "tahoma.ttf"},
    {"MS Sans Serif", "ms_sans_serif.ttf"},
};

// The files worth adding: those present in the folder whose family is not
// among the installed ones (a real Tahoma the user installed wins, and the
// font list does not show the family twice).
QStringList DesignFontPathsToAdd(const QString& folder, const QStringList& installedFamilies);

// Adds each file to the application's fonts; gives the families it added.
// A file that is no font is skipped.
QStringList AddApplicationFonts(const QStringList& paths);

// Both steps for the folder, against the families the font system has now.
// Call once, after the application object exists and before any window.
QStringList RegisterDesignFonts(const QString& folder = QString::fromLatin1(DesignFontFolder));

// The design families among the font names of some pictures, in the order of
// DesignFontFiles, whatever the case of the names.
QStringList DesignFamiliesNamed(const QStringList& fontNames);

// RegisterDesignFonts for the design families among `fontNames` only. When
// none is named the font system is not asked anything: a picture in another
// font pays nothing for them.
QStringList RegisterDesignFontsNamed(const QStringList& fontNames,
                                     const QString& folder = QString::fromLatin1(DesignFontFolder));
