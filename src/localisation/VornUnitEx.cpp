/*
 * Turns colours, flags, alignment and charset codes into display texts, measures and pads texts by
 * pixel width in a font, and builds or inspects file and folder names. The functions keep no state
 * between calls. The helpers at the top supply upper-case hex fields, this platform's delimiter
 * set and the root of a path. ShortenPathToWidth, FileBaseName and UniqueFileName split paths with
 * those helpers. Language-dependent texts are read from the lt tables with the language index
 * passed in, and on Windows the Windows and system folders come from the Win32 API.
 */
#include "localisation/VornUnitEx.h"

#include "localisation/VornLanguageEx.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

QString hexByte(int value)
{
    // Masking with 0xFF keeps the value in 0..255, so the field is exactly two digits: 0x1C0 gives
    // "C0" and 10 gives "0A".
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

QString hexPadded(qint64 value, int digits)
{
    // The digit count is a minimum, not a cut: 4095 padded to 3 gives "FFF", but 4096 gives
    // "1000".
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

#ifdef Q_OS_WIN
constexpr QChar FolderDelimiter = u'\\';
// On Windows both slashes split a path, so in "C:/a\b" the last delimiter is the backslash.
bool isDelimiter(QChar c) { return c == u'\\' || c == u'/'; }
#else
constexpr QChar FolderDelimiter = u'/';
bool isDelimiter(QChar c) { return c == u'/'; }
#endif

// Returns -1 when there is no delimiter, so callers can add 1 and get the start of the file name,
// which is 0 for a bare name.
int lastDelimiter(const QString& path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (isDelimiter(path.at(i)))
            return int(i);
    return -1;
}

// The root of a path: a drive ("C:") and/or the leading delimiters.
qsizetype rootLength(const QString& path)
{
    qsizetype i = 0;
#ifdef Q_OS_WIN
    if (path.size() >= 2 && path.at(1) == u':' && path.at(0).isLetter())
        i = 2;
#endif
    // The drive counts only on Windows; then all leading delimiters are swallowed. "C:\dir" gives
    // 3, "\\server" gives 2, and "/usr" gives 1.
    while (i < path.size() && isDelimiter(path.at(i)))
        ++i;
    return i;
}

QString withTrailingDelimiter(QString folder)
{
    // An empty folder stays empty instead of turning into a lone delimiter.
    if (!folder.isEmpty() && !isDelimiter(folder.back()))
        folder += FolderDelimiter;
    return folder;
}

#ifdef Q_OS_WIN
QString windowsFolder()
{
    wchar_t buffer[MAX_PATH + 1] = {};
    // One spare element beyond the size passed. A result of 0 is a failure, and one above MAX_PATH
    // is the size the call would have needed; both give an empty text.
    const UINT length = GetWindowsDirectoryW(buffer, MAX_PATH);
    return length > 0 && length <= MAX_PATH ? QString::fromWCharArray(buffer, int(length)) : QString();
}
QString systemFolder()
{
    wchar_t buffer[MAX_PATH + 1] = {};
    const UINT length = GetSystemDirectoryW(buffer, MAX_PATH);
    return length > 0 && length <= MAX_PATH ? QString::fromWCharArray(buffer, int(length)) : QString();
}
#endif

}  // namespace

QString ColorRgbText(Color color, LanguageIndex language)
{
    // Each channel is labelled with its table name in the given language and followed by "0x" and
    // two hex digits.
    return lt::ChannelNames[0].in(language) + QStringLiteral(": 0x") + hexByte(redOf(color)) + QStringLiteral(", ")
         + lt::ChannelNames[1].in(language) + QStringLiteral(": 0x") + hexByte(greenOf(color)) + QStringLiteral(", ")
         + lt::ChannelNames[2].in(language) + QStringLiteral(": 0x") + hexByte(blueOf(color));
}

QString BooleanText(int value, LanguageIndex language)
{
    // Any non-zero value, negatives included, selects entry 1.
    return lt::BooleanTexts[value != 0 ? 1 : 0].in(language);
}

QString IntegerText(qint32 value) { return QString::number(value); }

QString AlignmentText(int alignment, LanguageIndex language)
{
    if (alignment < 0 || alignment > 2)
        return QString();
    return lt::AlignmentTexts[alignment].in(language);
}

QString ShadowPositionText(int position, LanguageIndex language)
{
    if (position < 0 || position > 3)
        return QString();
    return lt::ShadowPositionNames[position].in(language);
}

QString CharsetName(int charset)
{
    // The charset list knows the same numbers; DEFAULT stands for every other.
    std::string_view name = CharsetTable[DefaultCharsetIndex].name;
    // A negative index means the number is not in the list, so the DEFAULT name set above is kept.
    const int index = charsetIndexOf(charset);
    if (index >= 0)
        name = CharsetTable[std::size_t(index)].name;
    // The explicit size is passed, so the string_view need not end in a null.
    return QString::fromLatin1(name.data(), qsizetype(name.size())) + QStringLiteral("_CHARSET");
}

Color ComposeColor(int red, int green, int blue) { return composeColor(red, green, blue); }

QString MenuItemTooltip(const QString& text, const QKeySequence& shortcut)
{
    QString shortcutPart;
    if (!shortcut.isEmpty())
        shortcutPart = QStringLiteral("   (") + shortcut.toString(QKeySequence::PortableText) + QLatin1Char(')');
    return QLatin1Char(' ') + text + shortcutPart + QStringLiteral(" |");
}

int TextWidthIn(const QString& text, const QFont& font) { return QFontMetrics(font).horizontalAdvance(text); }

qint64 TextExtentIn(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    // The height is shifted into the bits above the low 16. For example, height 16 and width 40
    // give 16 * 65536 + 40 = 1048616.
    return qint64(metrics.height()) * 65536 + metrics.horizontalAdvance(text);
}

QString PadToWidth(const QString& text, int width, const QFont& font, int mode)
{
    if (mode < 0 || mode > 2)
        return text;
    const int blankWidth = TextWidthIn(QStringLiteral(" "), font);
    // A font whose blank has no width (size 0) cannot pad anything.
    if (blankWidth <= 0)
        return text;
    // Only whole blanks are counted, rounded down. Width 100, text 73 and blank 4 give 27 / 4 = 6
    // blanks; a text already wider gives 0.
    const int blanks = qMax(0, width - TextWidthIn(text, font)) / blankWidth;
    switch (mode) {
    case 0: return text + QString(blanks, u' ');
    case 1: return QString(blanks, u' ') + text;
    // An odd blank goes in front: 7 blanks give 4 in front and 3 behind.
    default: return QString((blanks + 1) / 2, u' ') + text + QString(blanks / 2, u' ');
    }
}

QString ShortenPathToWidth(const QString& path, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    const auto fits = [&](const QString& candidate) { return metrics.horizontalAdvance(candidate) <= width; };
    if (fits(path))
        return path;

    const QString ellipsis = QStringLiteral("...");
    // The root is kept verbatim in the first candidates, for example "C:\".
    const qsizetype rootEnd = rootLength(path);
    const QString root = path.left(rootEnd);
    QStringList parts;
    QString part;
    // Empty segments are skipped, so doubled delimiters produce no empty folder names.
    for (qsizetype i = rootEnd; i < path.size(); ++i) {
        if (isDelimiter(path.at(i))) {
            if (!part.isEmpty())
                parts.append(part);
            part.clear();
        } else {
            part += path.at(i);
        }
    }
    if (!part.isEmpty())
        parts.append(part);
    // With a trailing delimiter, the last folder is taken as the name: "a/b/" gives "b".
    const QString name = parts.isEmpty() ? QString() : parts.takeLast();
    const int delimiterAt = lastDelimiter(path);
    // Uses the delimiter written in the path, so on Windows a path typed with '/' keeps '/'. A
    // path with no delimiter falls back to the native one.
    const QChar delimiter = delimiterAt >= 0 ? path.at(delimiterAt) : FolderDelimiter;

    // Leading folders give way to "..." one at a time.
    for (qsizetype dropped = 1; dropped <= parts.size(); ++dropped) {
        QString candidate = root + ellipsis;
        for (qsizetype i = dropped; i < parts.size(); ++i)
            candidate += delimiter + parts.at(i);
        candidate += delimiter + name;
        if (fits(candidate))
            return candidate;
    }
    // Then the root.
    const QString bare = ellipsis + delimiter + name;
    if (fits(bare))
        return bare;
    // Only the file name is left; cut it from its end.
    for (qsizetype length = name.size(); length >= 0; --length) {
        if (length > 0 && name.at(length - 1).isHighSurrogate())
            continue;
        const QString candidate = name.left(length) + ellipsis;
        if (fits(candidate))
            return candidate;
    }
    return QString();
}

QString SpecialFolder(int kind, bool withDelimiter)
{
    // The folders the program may ask for and their places on this system:
    //   0 the current folder;
    //   1 the operating system's folder: the Windows folder, elsewhere /usr
    //     (where the system's own programs and data are installed);
    //   2 the temporary-files folder;
    //   3 the system folder: Windows\System32, elsewhere /usr/lib (the
    //     system's shared libraries);
    //   4 the programs folder: "C:\Program Files", elsewhere /opt (where
    //     add-on programs go);
    //   5 the drive of the Windows folder ("C:"), elsewhere the root "/".
    QString folder;
    // Any kind outside 0..5 returns an empty text at once, without a delimiter.
    switch (kind) {
    case 0: folder = QDir::currentPath(); break;
    case 2: folder = QDir::tempPath(); break;
#ifdef Q_OS_WIN
    case 1: folder = windowsFolder(); break;
    case 3: folder = systemFolder(); break;
    case 4: {
        const QString windows = windowsFolder();
        // The Program Files folder is placed on the drive of the Windows folder.
        folder = windows.isEmpty() ? QString() : windows.left(2) + QStringLiteral("\\Program Files");
        break;
    }
    case 5: folder = windowsFolder().left(2); break;
#else
    case 1: folder = QStringLiteral("/usr"); break;
    case 3: folder = QStringLiteral("/usr/lib"); break;
    case 4: folder = QStringLiteral("/opt"); break;
    case 5: folder = QStringLiteral("/"); break;
#endif
    default: return QString();
    }
    // Qt returns '/' separators; this turns them into the platform's own.
    folder = QDir::toNativeSeparators(folder);
    return withDelimiter ? withTrailingDelimiter(folder) : folder;
}

QString FileBaseName(const QString& path)
{
    // lastDelimiter gives -1 for a bare name, so mid starts at 0. "archive.tar.gz" gives
    // "archive.tar", and ".profile" gives an empty base.
    const QString name = path.mid(lastDelimiter(path) + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

qint64 FileSizeOf(const QString& path)
{
    if (path.isEmpty())
        return -1;
    // A relative path is resolved against the current folder.
    const QFileInfo info(QDir::current().absoluteFilePath(path));
    if (!info.exists())
        return -1;
    // A folder is found too; like a folder's directory entry, it has no size.
    return info.isDir() ? 0 : info.size();
}

QString UniqueFileName(const QString& path, const QString& word)
{
    const auto taken = [](const QString& candidate) {
        const QFileInfo info(candidate);
        // exists() follows a link and is false for a dangling one, so isSymLink counts a broken
        // link as taken too.
        return info.exists() || info.isSymLink();
    };
    if (!taken(path))
        return path;
    const int nameStart = lastDelimiter(path) + 1;
    const QString folder = path.left(nameStart);
    const QString name = path.mid(nameStart);
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    const QString base = FileBaseName(path);
    // For "C:\out\pic.png" with word "copy", the candidates are "C:\out\pic (copy 1).png", then
    // "(copy 2)", and so on.
    for (qint64 n = 1;; ++n) {
        const QString candidate =
            folder + base + QStringLiteral(" (") + word + QLatin1Char(' ') + QString::number(n) + QLatin1Char(')') + extension;
        if (!taken(candidate))
            return candidate;
    }
}

QString TimeStampName(const QString& prefix, const QString& suffix)
{
    // Uses the current local time.
    return TimeStampName(prefix, suffix, QDateTime::currentDateTime());
}

QString TimeStampName(const QString& prefix, const QString& suffix, const QDateTime& time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    // The fields are joined without separators, and a field wider than its pad lengthens the name.
    // The month fits one digit, since 1..12 gives 1..C.
    return prefix + hexPadded(date.year(), 3) + hexPadded(date.month(), 1) + hexPadded(date.day(), 2)
         + hexPadded(clock.hour(), 2) + hexPadded(clock.minute(), 2) + hexPadded(clock.second(), 2)
         + hexPadded(clock.msec(), 4) + suffix;
}
