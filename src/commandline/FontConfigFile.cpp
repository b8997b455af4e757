/*
 * Builds a fontconfig XML configuration for a font folder, finds the configuration file fontconfig
 * would read at this moment, and writes a private one to a temporary folder.
 * PrivateFontConfiguration::install reads the current file's name before it sets FONTCONFIG_FILE,
 * so with FontFolderUse::Added the included file is the one that was in force before. The
 * temporary folder holds both the configuration and fontconfig's cache, and it lives until
 * remove() or the object's end.
 */
#include "commandline/FontConfigFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Paths and family names may hold characters such as & or <, which would break the XML unless
// escaped.
QByteArray escaped(const QString& text) { return text.toHtmlEscaped().toUtf8(); }

QByteArray element(const char* name, const QString& value)
{
    return QByteArray("<") + name + ">" + escaped(value) + "</" + name + ">";
}

// Smoothing and slight hinting, as Debian's configuration sets them, so that
// no setting of the machine's changes the pixels. (Bold and slanted faces a
// family lacks the toolkit makes itself.)
const QByteArray FixedRendering =
    "  <match target=\"pattern\">\n"
    "    <edit name=\"antialias\" mode=\"assign\"><bool>true</bool></edit>\n"
    "    <edit name=\"hinting\" mode=\"assign\"><bool>true</bool></edit>\n"
    "    <edit name=\"hintstyle\" mode=\"assign\"><const>hintslight</const></edit>\n"
    "    <edit name=\"lcdfilter\" mode=\"assign\"><const>lcddefault</const></edit>\n"
    "  </match>\n";

}  // namespace

QByteArray fontConfigurationText(FontFolderUse use, const QString& folder, const QStringList& fontFiles,
                                 const QStringList& families, const QString& cacheFolder,
                                 const QString& systemConfiguration)
{
    QByteArray text = "<?xml version=\"1.0\"?>\n"
                      "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                      "<fontconfig>\n";
    // First, so that the folder's index is written here and not beside the user's.
    text += "  " + element("cachedir", cacheFolder) + "\n";
    // With Added, the earlier configuration is included so that installed fonts and settings stay;
    // ignore_missing means an absent file is no error.
    if (use == FontFolderUse::Added)
        text += "  <include ignore_missing=\"yes\">" + escaped(systemConfiguration) + "</include>\n";
    text += "  " + element("dir", folder) + "\n";
    // With Only there is no include, so the folder is the only source of fonts, and the fixed
    // rendering settings stand in for the system's.
    if (use == FontFolderUse::Only) {
        text += FixedRendering;
    } else {
        // The accepted files win over the rejected families, so the folder's own files are kept
        // while installed fonts of the same families are left out.
        text += "  <selectfont>\n    <acceptfont>\n";
        for (const QString& file : fontFiles)
            text += "      <pattern><patelt name=\"file\">" + element("string", file) + "</patelt></pattern>\n";
        text += "    </acceptfont>\n    <rejectfont>\n";
        for (const QString& family : families)
            text += "      <pattern><patelt name=\"family\">" + element("string", family) + "</patelt></pattern>\n";
        text += "    </rejectfont>\n  </selectfont>\n";
    }
    text += "</fontconfig>\n";
    return text;
}

// For example, FONTCONFIG_FILE=custom.conf with FONTCONFIG_PATH unset gives
// /etc/fonts/custom.conf; with neither set the result is /etc/fonts/fonts.conf.
QString currentFontConfigurationFile()
{
    const QString file = qEnvironmentVariable("FONTCONFIG_FILE");
    if (!file.isEmpty()) {
        // A bare name is looked for in the configuration folder, as fontconfig does.
        if (QFileInfo(file).isAbsolute())
            return file;
        const QString path = qEnvironmentVariable("FONTCONFIG_PATH", QStringLiteral("/etc/fonts"));
        return QDir(path).filePath(file);
    }
    const QString path = qEnvironmentVariable("FONTCONFIG_PATH");
    return QDir(path.isEmpty() ? QStringLiteral("/etc/fonts") : path).filePath(QStringLiteral("fonts.conf"));
}

bool PrivateFontConfiguration::install(FontFolderUse use, const QString& folder, const QStringList& fontFiles,
                                       const QStringList& families, QString& error)
{
    // A new folder replaces any earlier one, and the earlier one is deleted when its QTemporaryDir
    // goes.
    m_dir = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("glimmerset-fonts-XXXXXX")));
    if (!m_dir->isValid()) {
        error = m_dir->errorString();
        return false;
    }
    const QString cache = m_dir->filePath(QStringLiteral("cache"));
    const QString path = m_dir->filePath(QStringLiteral("fonts.conf"));
    QFile file(path);
    const QByteArray text = fontConfigurationText(use, folder, fontFiles, families, cache, currentFontConfigurationFile());
    // A short write counts as a failure, as does a failed flush.
    if (!QDir().mkpath(cache) || !file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush()) {
        error = file.errorString();
        return false;
    }
    file.close();
    // Set only once the file is complete and closed, so fontconfig never reads a partial
    // configuration.
    qputenv("FONTCONFIG_FILE", QFile::encodeName(path));
    return true;
}

// Deletes the folder with the configuration and its cache.
void PrivateFontConfiguration::remove() { m_dir.reset(); }
