#pragma once
// A folder of font files for the render command (--fonts, --fonts-only),
// looked at before the toolkit starts: a run that cannot have the fonts it
// was given draws nothing. Every file whose name marks it as a font must be
// readable and hold at least one font; other files (a licence, Type 1 metrics)
// are left alone. Sub-folders count, as the font system reads them too.

#include "localisation/LangText.h"

#include <QString>
#include <QStringList>

struct FontFolderScan {
    bool ok = false;
    QString folder;         // the folder, its path made absolute with links resolved
    QStringList files;      // the font files in it, sorted
    QStringList families;   // the families they carry, sorted, each once
    QString error;          // what is wrong, in the message language
};

// Whether a file's name marks it as a font: TrueType and OpenType (.ttf, .otf,
// .ttc, .otc) and Type 1 (.pfa, .pfb), in any case.
bool isFontFileName(const QString& name);

FontFolderScan scanFontFolder(const QString& path, LanguageIndex messages);

// Whether `requested`, a font name as a parameter file records it (perhaps
// with its maker in brackets, "Nimbus Sans [urw]"), is one of `families`.
bool familyHeld(const QString& requested, const QStringList& families);
