#pragma once
// How the render command's font folder reaches the toolkit. On Linux the
// toolkit learns of every font, and of the fallback for missing characters,
// from fontconfig. Before the application object exists (and before
// fontconfig first reads its configuration) the command writes a
// configuration of its own to a temporary folder and points FONTCONFIG_FILE
// at it:
// - with --fonts-only it names the folder and nothing else, so the font
//   list, the substitutes and the fallback all come from the folder: the
//   same folder gives the same pictures on every machine, whatever is
//   installed there. It also fixes the choices the system's configuration
//   would otherwise make (smoothing, hinting), to the ones Debian makes.
// - with --fonts it reads the configuration that was in force, adds the
//   folder, and leaves out every installed font of a family the folder holds:
//   the folder's fonts of that family are then the only ones, so they win
//   whatever the style asked for. (Adding the files as application fonts
//   instead does not do this: the toolkit keeps both and may still pick the
//   installed one.)
// The fonts are found by the file each comes from, so the folder's own are
// kept even though they carry the same family names as those left out.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

enum class FontFolderUse { Added, Only };

// The configuration's text. `fontFiles` are the folder's font files and
// `families` their families; `systemConfiguration` is the file to include
// for FontFolderUse::Added.
QByteArray fontConfigurationText(FontFolderUse use, const QString& folder, const QStringList& fontFiles,
                                 const QStringList& families, const QString& cacheFolder,
                                 const QString& systemConfiguration);

// The configuration file fontconfig would read now: FONTCONFIG_FILE, else
// fonts.conf in FONTCONFIG_PATH, else the system's.
QString currentFontConfigurationFile();

// The written configuration, in force from install() until the object goes.
class PrivateFontConfiguration {
public:
    // Writes the configuration and sets FONTCONFIG_FILE; false with `error` when it cannot.
    bool install(FontFolderUse use, const QString& folder, const QStringList& fontFiles, const QStringList& families,
                 QString& error);
    // Takes the temporary files away (the process ends without running destructors).
    void remove();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
