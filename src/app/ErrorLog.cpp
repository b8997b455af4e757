#include "app/ErrorLog.h"

#include "app/GlimmersetError.h"
#include "app/InstalledLayout.h"
#include "localisation/CodePage1251.h"
#include "localisation/ControlCharacters.h"
#include "localisation/MessageBoxTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdlib>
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

bool appendBytes(const QString& path, const QByteArray& bytes, bool& opened)
{
    QFile file(path);
    opened = file.open(QIODevice::WriteOnly | QIODevice::Append);
    if (!opened)
        return false;
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

}  // namespace

ErrorReport DescribeError(const std::exception& error)
{
    ErrorReport report;
    report.typeName = typeNameOf(&typeid(error));
    report.message = QString::fromUtf8(error.what());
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

QString ErrorUserMessage(const QString& typeName, const QString& message)
{
    QString number = QString::fromLatin1(MakerContactNumber);
    number.replace(QLatin1Char(' '), QLatin1Char('-'));
    // The error's own words tell the user what went wrong (a folder that cannot
    // be written, a full disk), so the box can be acted on without the log.
    const QString what = message.trimmed().isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + message.trimmed();
    return lt::ErrorReportCondition() + typeName + what + lt::ErrorReportCallMe() + number;
}

ErrorLogEnvironment& ErrorLogSetup()
{
    static ErrorLogEnvironment environment;
    return environment;
}

QString AppendErrorRecord(const ErrorReport& report)
{
    const ErrorLogEnvironment& setup = ErrorLogSetup();
    const QString programPath =
        setup.programPath.isEmpty() ? QCoreApplication::applicationFilePath() : setup.programPath;
    const QDateTime now = setup.now ? setup.now() : QDateTime::currentDateTime();
    const QLocale locale = setup.locale.value_or(QLocale::system());
    const QByteArray record = ErrorRecord(QFileInfo(programPath).fileName(), LogDateTimeText(now, locale),
                                          report.address, report.message);

    const QString beside = LogFilePathBeside(programPath);
    bool opened = false;
    if (KeepsFilesBesideProgram(programPath)) {
        if (appendBytes(beside, record, opened))
            return beside;
        if (opened)
            return {};  // the file was there but the record did not fit; no second copy elsewhere
    }

    const QString folder = setup.fallbackFolder.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        : setup.fallbackFolder;
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    const QString elsewhere = QDir(folder).filePath(QFileInfo(beside).fileName());
    return appendBytes(elsewhere, record, opened) ? elsewhere : QString();
}
