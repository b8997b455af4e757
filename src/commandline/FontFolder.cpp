#include "commandline/FontFolder.h"

#include "app/UserFileRead.h"
#include "localisation/CommandLineTexts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <fontconfig/fontconfig.h>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

FontFolderScan refused(const QString& error)
{
    FontFolderScan scan;
    scan.error = error;
    return scan;
}

// Why the file cannot be read, or nothing when it can.
std::optional<QString> unreadable(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return qt_error_string(errno);
    char byte = 0;
    const ssize_t got = ::read(fd, &byte, 1);
    const int error = errno;
    ::close(fd);
    if (got < 0)
        return qt_error_string(error);
    return std::nullopt;
}

// The families the file's fonts carry, each name the font gives itself (in
// every language it has one for); none when it holds no font.
QStringList familiesInFile(const QString& path)
{
    QStringList families;
    FcFontSet* set = FcFontSetCreate();
    const QByteArray native = QFile::encodeName(path);
    int faces = 0;
    FcFreeTypeQueryAll(reinterpret_cast<const FcChar8*>(native.constData()), unsigned(-1), nullptr, &faces, set);
    for (int i = 0; i < set->nfont; ++i) {
        FcChar8* family = nullptr;
        for (int n = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n)
            families << QString::fromUtf8(reinterpret_cast<const char*>(family));
    }
    FcFontSetDestroy(set);
    return families;
}

}  // namespace

bool isFontFileName(const QString& name)
{
    static const QStringList Extensions{QStringLiteral(".ttf"), QStringLiteral(".otf"), QStringLiteral(".ttc"),
                                        QStringLiteral(".otc"), QStringLiteral(".pfa"), QStringLiteral(".pfb")};
    for (const QString& extension : Extensions)
        if (name.endsWith(extension, Qt::CaseInsensitive))
            return true;
    return false;
}

FontFolderScan scanFontFolder(const QString& path, LanguageIndex m)
{
    const QFileInfo info(path);
    if (!info.exists())
        return refused(lt::FontFolderMissing.in(m).arg(shown(path)));
    if (const std::optional<unsigned> mode = nonFileModeAt(path); !info.isDir())
        return refused(lt::FontFolderNotAFolder.in(m).arg(shown(path), mode ? fileKindText(*mode).in(m) : lt::KindFile.in(m)));
    if (!info.isReadable() || !info.isExecutable())
        return refused(lt::FontFolderUnreadable.in(m).arg(shown(path)));

    FontFolderScan scan;
    scan.folder = info.canonicalFilePath();
    // System entries too: a link that leads nowhere or a pipe under a font's
    // name is a font file that cannot be read, not something to pass over.
    QDirIterator entries(scan.folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString file = entries.next();
        if (isFontFileName(file))
            scan.files << file;
    }
    scan.files.sort();
    if (scan.files.isEmpty())
        return refused(lt::FontFolderNoFont.in(m).arg(shown(path)));
    for (const QString& file : std::as_const(scan.files)) {
        if (const std::optional<unsigned> mode = nonFileModeAt(file))
            return refused(lt::FontFileUnreadable.in(m).arg(shown(file), lt::ReadNotAFile.in(m).arg(fileKindText(*mode).in(m))));
        if (const std::optional<QString> why = unreadable(file))
            return refused(lt::FontFileUnreadable.in(m).arg(shown(file), *why));
        const QStringList families = familiesInFile(file);
        if (families.isEmpty())
            return refused(lt::FontFileNotAFont.in(m).arg(shown(file)));
        for (const QString& family : families)
            if (!scan.families.contains(family))
                scan.families << family;
    }
    scan.families.sort(Qt::CaseInsensitive);
    scan.ok = true;
    return scan;
}

bool familyHeld(const QString& requested, const QStringList& families)
{
    QString family = requested.trimmed();
    // The toolkit tells two makers' fonts of one family apart by the maker in brackets.
    if (family.endsWith(QChar(u']'))) {
        const qsizetype open = family.lastIndexOf(QStringLiteral(" ["));
        if (open > 0)
            family.truncate(open);
    }
    return families.contains(family, Qt::CaseInsensitive);
}
