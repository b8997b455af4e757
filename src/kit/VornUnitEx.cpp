#include "kit/VornUnitEx.h"

#include "app/uData.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QOperatingSystemVersion>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>

int ExtraBorderSize()
{
    return ExtraBorderSizeFor(0);
}

int OsVersionCodeFor(int major, int minor, OsPlatform platform)
{
    switch (major) {
    case 3:
        return 4;
    case 4:
        switch (minor) {
        case 0: return platform == OsPlatform::Windows9x ? 5 : 1;
        case 10: return 2;
        case 90: return 3;
        default: return 0;
        }
    case 5:
        return (minor >= 0 && minor <= 2) ? 6 + minor : 0;
    case 6:
        return (minor >= 0 && minor <= 4) ? 9 + minor : 0;
    case 10:
        return minor == 0 ? 13 : 0;
    default:
        return 0;
    }
}

int OsVersionCode()
{
    static const int code = [] {
#ifdef Q_OS_WIN
        const QOperatingSystemVersion version = QOperatingSystemVersion::current();
        return OsVersionCodeFor(version.majorVersion(), version.minorVersion(), OsPlatform::WindowsNT);
#else
        // The desktop's dialogs here are those of a current system.
        return CurrentSystemVersionCode;
#endif
    }();
    return code;
}

QList<WindowMenuItem> WindowMenuItems(WindowMenuVariant variant, bool closeCommand)
{
    using I = WindowMenuItem;
    // The trimming works by position on the standard menu, as it always has.
    QList<I> items{I::Restore, I::Move, I::Size, I::Minimize, I::Maximize, I::Separator, I::Close};
    switch (variant) {
    case WindowMenuVariant::Plain:
    case WindowMenuVariant::NoAbout:
        items.removeAt(0);
        for (int i = 0; i < 4; ++i)
            items.removeAt(1);
        break;
    case WindowMenuVariant::KeepSize:
        items.removeAt(0);
        for (int i = 0; i < 3; ++i)
            items.removeAt(2);
        break;
    case WindowMenuVariant::MainWindow:
        items.removeAt(0);
        items.removeAt(1);
        items.removeAt(2);
        break;
    }
    items << I::Separator << I::About;
    if (variant == WindowMenuVariant::NoAbout) {
        // The About window does not offer itself: the separator and the item
        // just added go again.
        items.removeAt(2);
        items.removeAt(2);
    }
    if (!closeCommand)
        items.removeAll(I::Close);
    return items;
}

namespace {

// A target with a scheme of two or more letters is an address; anything else,
// a drive-letter path included, is a file or folder.
bool isAddress(const QString& target)
{
    return QUrl(target, QUrl::TolerantMode).scheme().size() > 1;
}

int openWithDesktop(const QString& target)
{
    QUrl url;
    if (isAddress(target)) {
        url = QUrl(target, QUrl::TolerantMode);
    } else {
        const QFileInfo info(target);
        if (!info.exists())
            return ShellFileNotFound;
        url = QUrl::fromLocalFile(info.absoluteFilePath());
    }
    return QDesktopServices::openUrl(url) ? ShellSuccess : ShellNoAssociation;
}

// A file is started as a program only when it is one: a binary or a script
// that names its interpreter. Disks of other systems mark every file
// executable, and a parameter file on one must open in a viewer, not run.
bool isProgramFile(const QFileInfo& info)
{
    if (!info.isFile() || !info.isExecutable())
        return false;
    QFile file(info.absoluteFilePath());
    if (file.open(QIODevice::ReadOnly) && file.peek(2) == "#!")
        return true;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchContent);
    return type.inherits(QStringLiteral("application/x-executable")) || type.inherits(QStringLiteral("application/x-sharedlib"));
}

bool isBareName(const QString& file)
{
    return !file.contains(QLatin1Char('/')) && !file.contains(QLatin1Char('\\'));
}

QString programPath(const QString& file)
{
    if (isAddress(file))
        return {};
    // A bare name is a program on the search path, never a file of the current
    // folder: whoever can put a file there must not choose what is started.
    if (isBareName(file))
        return QStandardPaths::findExecutable(file);
    const QFileInfo info(file);
    if (info.isFile())
        return isProgramFile(info) ? info.absoluteFilePath() : QString();
    return {};
}

}  // namespace

int ShellRun(const QString& file, const QString& parameters, int showModeIndex, const QString& verb,
             QObject* parent, const QString& workingDirectory)
{
    Q_UNUSED(showModeIndex);
    Q_UNUSED(parent);
    if (file.isEmpty())
        return ShellFileNotFound;
    if (!workingDirectory.isEmpty() && !QFileInfo(workingDirectory).isDir())
        return ShellPathNotFound;

    const bool openVerb = verb.isEmpty() || verb.compare(QLatin1String("open"), Qt::CaseInsensitive) == 0;
    const QString program = programPath(file);
    if (!program.isEmpty()) {
        if (!openVerb)
            return ShellNoAssociation;
        return QProcess::startDetached(program, QProcess::splitCommand(parameters), workingDirectory)
                   ? ShellSuccess
                   : ShellAccessDenied;
    }
    if (isBareName(file) && !isAddress(file))
        return ShellFileNotFound;
    const bool exploreFolder = verb.compare(QLatin1String("explore"), Qt::CaseInsensitive) == 0 && QFileInfo(file).isDir();
    if (!openVerb && !exploreFolder)
        return ShellNoAssociation;
    return openWithDesktop(file);
}

int ShellOpen(const QString& target)
{
    return ShellRun(target, QString(), ShellShowNormal, QStringLiteral("open"), nullptr, QString());
}

int ShellOpenIfGiven(const QString& target)
{
    return target.isEmpty() ? 0 : ShellOpen(target);
}

QByteArray MailtoUrl(const QString& address, const QString& subject)
{
    // "@" and "," (several recipients) belong to the address; "?", "&", "#" and
    // "%" would start fields or escapes of their own and are encoded.
    const QByteArray to = QUrl::toPercentEncoding(address, QByteArrayLiteral("@,+"));
    const QByteArray about = QUrl::toPercentEncoding(subject.isEmpty() ? ProductName : subject);
    return QByteArrayLiteral("mailto:") + to + QByteArrayLiteral("?subject=") + about;
}

int ShellMail(const QString& address, const QString& subject)
{
    const QUrl url = QUrl::fromEncoded(MailtoUrl(address, subject), QUrl::StrictMode);
    return QDesktopServices::openUrl(url) ? ShellSuccess : ShellNoAssociation;
}

QString ShellErrorText(int code)
{
    switch (code) {
    case ShellFileNotFound: return qt_error_string(ENOENT);
    case ShellPathNotFound: return qt_error_string(ENOTDIR);
    case ShellAccessDenied: return qt_error_string(EACCES);
    case ShellNoAssociation: return qt_error_string(ENOEXEC);
    default: return qt_error_string(EINVAL);
    }
}
