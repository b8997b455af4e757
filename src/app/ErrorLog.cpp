#include "app/ErrorLog.h"

#include "app/GlimmersetError.h"
#include "app/InstalledLayout.h"
#include "app/UserFileRead.h"
#include "localisation/CodePage1251.h"
#include "localisation/ControlCharacters.h"
#include "localisation/LanguageState.h"
#include "localisation/MessageBoxTexts.h"
#include "picture/encoders/EncodeError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <memory>
#include <typeinfo>

#if defined(__GNUC__)
#include <cxxabi.h>
#include <dlfcn.h>
#endif

namespace {

QString typeNameOf(const std::type_info* type)
{
    if (!type)
        return QStringLiteral("unknown");
#if defined(__GNUC__)
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status),
                                                         &std::free);
    if (status == 0 && readable)
        return QString::fromUtf8(readable.get());
#endif
    return QString::fromUtf8(type->name());
}

// The long time format of a locale without its time-zone name: a run of "t"
// outside quotes goes, with the blanks before it.
QString timeFormatWithoutZone(const QString& format)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (!quoted && c == QLatin1Char('t')) {
            while (out.endsWith(QLatin1Char(' ')))
                out.chop(1);
            while (i + 1 < format.size() && format[i + 1] == QLatin1Char('t'))
                ++i;
            continue;
        }
        out += c;
    }
    return out.trimmed();
}

// How appending to one place went.
enum class Appended { Done, NoPlace, Refused };

// Appends to the file at `path`, never through a link at that name and never
// to anything but a file: such a name is the log's place taken by something
// else (a link planted there would take the records wherever it points), and
// `problem` then says so. A place that cannot take the file at all
// (a folder missing or not writable) gives NoPlace.
Appended appendBytes(const QString& path, const QByteArray& bytes, QString& problem)
{
    // Not waiting either: a named pipe under the log's name must not hold the program.
    const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK
                                                                  | O_NOCTTY | O_CLOEXEC, 0666);
    if (file < 0) {
        const int error = errno;
        struct stat status {};
        // A link, a folder, a named pipe without a reader, a socket: something else has the log's name.
        if ((error == ELOOP || error == EISDIR || error == ENXIO)
            && ::lstat(QFile::encodeName(path).constData(), &status) == 0) {
            problem = lt::LogNotWritten().arg(QDir::toNativeSeparators(path),
                                              S_ISLNK(status.st_mode) ? lt::LogIsALink()
                                                                      : lt::LogNotAFile().arg(fileKindText(status.st_mode)()));
            return Appended::Refused;
        }
        problem = lt::LogNotWritten().arg(QDir::toNativeSeparators(path), qt_error_string(error));
        return Appended::NoPlace;
    }
    struct stat status {};
    bool written = false;
    if (::fstat(file, &status) != 0) {
        problem = lt::LogNotWritten().arg(QDir::toNativeSeparators(path), qt_error_string(errno));
    } else if (!S_ISREG(status.st_mode)) {
        problem = lt::LogNotWritten().arg(QDir::toNativeSeparators(path),
                                          lt::LogNotAFile().arg(fileKindText(status.st_mode)()));
    } else {
        written = ::write(file, bytes.constData(), std::size_t(bytes.size())) == bytes.size();
        if (!written)
            problem = lt::LogNotWritten().arg(QDir::toNativeSeparators(path), qt_error_string(errno));
    }
    if (::close(file) != 0 && written) {
        written = false;
        problem = lt::LogNotWritten().arg(QDir::toNativeSeparators(path), qt_error_string(errno));
    }
    return written ? Appended::Done : Appended::Refused;
}

}  // namespace

ErrorReport DescribeError(const std::exception& error)
{
    ErrorReport report;
    report.typeName = typeNameOf(&typeid(error));
    report.message = errorMessageIn(error, CurrentLanguage());
    if (const auto* own = dynamic_cast<const GlimmersetError*>(&error))
        report.address = LogCodeAddress(own->where());
    return report;
}

ErrorReport DescribeCurrentUnknownError()
{
    ErrorReport report;
#if defined(__GNUC__)
    report.typeName = typeNameOf(abi::__cxa_current_exception_type());
#else
    report.typeName = typeNameOf(nullptr);
#endif
    return report;
}

quint32 LogCodeAddress(const void* address)
{
    if (!address)
        return 0;
    auto value = reinterpret_cast<quintptr>(address);
#if defined(__GNUC__)
    Dl_info module{};
    if (dladdr(address, &module) != 0 && module.dli_fbase)
        value -= reinterpret_cast<quintptr>(module.dli_fbase);
#endif
    return quint32(value);
}

QString LogFilePathBeside(const QString& programPath)
{
    const qsizetype folderEnd = qMax(programPath.lastIndexOf(QLatin1Char('/')), programPath.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = programPath.lastIndexOf(QLatin1Char('.'));
    // A dot that starts the name (a hidden file) is no extension.
    const bool hasExtension = dot > folderEnd + 1;
    return (hasExtension ? programPath.left(dot) : programPath) + QLatin1String(".log");
}

QString LogDateTimeText(const QDateTime& when, const QLocale& locale)
{
    return locale.toString(when.date(), locale.dateFormat(QLocale::ShortFormat)) + QLatin1Char(' ')
        + locale.toString(when.time(), timeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat)));
}

QString LogMessageField(const QString& message)
{
    QString field = ControlsWrittenOut(message);
    if (!field.isEmpty() && !field.endsWith(QLatin1Char('.')))
        field += QLatin1Char('.');
    return field.left(LogMessageLimit);
}

QByteArray ErrorRecord(const QString& programFileName, const QString& dateTime, quint32 address,
                       const QString& message)
{
    const QChar tab(QLatin1Char('\t'));
    const QString record = ControlsWrittenOut(programFileName) + tab + ControlsWrittenOut(dateTime) + tab
        + QStringLiteral("%1").arg(address, 8, 16, QLatin1Char('0')).toUpper() + tab + LogMessageField(message)
        + QLatin1Char('\r');
    return toWindows1251(record);
}

QString ErrorUserMessage(const QString& typeName, const QString& message, const QString& logProblem)
{
    QString number = QString::fromLatin1(MakerContactNumber);
    number.replace(QLatin1Char(' '), QLatin1Char('-'));
    // The error's own words tell the user what went wrong (a folder that cannot
    // be written, a full disk), so the box can be acted on without the log.
    const QString what = message.trimmed().isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + message.trimmed();
    const QString log = logProblem.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + logProblem;
    return lt::ErrorReportCondition() + typeName + what + log + lt::ErrorReportCallMe() + number;
}

ErrorLogEnvironment& ErrorLogSetup()
{
    static ErrorLogEnvironment environment;
    return environment;
}

LogAppending AppendErrorRecord(const ErrorReport& report)
{
    const ErrorLogEnvironment& setup = ErrorLogSetup();
    const QString programPath =
        setup.programPath.isEmpty() ? QCoreApplication::applicationFilePath() : setup.programPath;
    const QDateTime now = setup.now ? setup.now() : QDateTime::currentDateTime();
    const QLocale locale = setup.locale.value_or(QLocale::system());
    const QByteArray record = ErrorRecord(QFileInfo(programPath).fileName(), LogDateTimeText(now, locale),
                                          report.address, report.message);

    const QString beside = LogFilePathBeside(programPath);
    LogAppending appending;
    if (KeepsFilesBesideProgram(programPath)) {
        switch (appendBytes(beside, record, appending.problem)) {
        case Appended::Done:
            appending.path = beside;
            appending.problem.clear();
            return appending;
        case Appended::Refused:
            return appending;  // the file is there but took no record; no second copy elsewhere
        case Appended::NoPlace:
            break;
        }
    }

    const QString folder = setup.fallbackFolder.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        : setup.fallbackFolder;
    const QString elsewhere = QDir(folder).filePath(QFileInfo(beside).fileName());
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        appending.problem = lt::LogNotWritten().arg(QDir::toNativeSeparators(elsewhere), lt::LogNoFolder());
        return appending;
    }
    appending.problem.clear();
    if (appendBytes(elsewhere, record, appending.problem) == Appended::Done) {
        appending.path = elsewhere;
        appending.problem.clear();
    }
    return appending;
}
