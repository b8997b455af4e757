#pragma once
// The log of errors that no command caught. Each error gives one record,
// appended to the log file beside the program, then a report to the user:
//
//   program file name TAB date and time TAB address (8 hex digits) TAB message CR
//
// in Windows-1251. The file is only ever appended to; the program never reads,
// truncates or rotates it.

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

// The maker's telephone number as written; the report shows it with dashes.
inline constexpr char MakerContactNumber[] = "000 000 00 00";

// The longest message field of a record.
inline constexpr int LogMessageLimit = 260;

// What the log and the report tell of one error.
struct ErrorReport {
    QString typeName;
    QString message;
    quint32 address = 0;
};

// The error's type name (as the source writes it), its message and, for the
// program's own errors, the address it was raised at.
ErrorReport DescribeError(const std::exception& error);
// For an error that is no std::exception; call it inside `catch (...)`, where
// the type is still known. It has no message.
ErrorReport DescribeCurrentUnknownError();

// A code address as the log writes it: the offset into the program file (or
// library) that holds it, so the number stays the same from run to run;
// 0 for none.
quint32 LogCodeAddress(const void* address);

// The log file's path: the program's path with its extension replaced by ".log".
QString LogFilePathBeside(const QString& programPath);

// The date and time field: the locale's short date format, a blank and its
// long time format, without a time-zone name (the system's long time has none).
QString LogDateTimeText(const QDateTime& when, const QLocale& locale);

// The message field: control characters written out, a full stop added when
// the message does not already end with one (an empty message stays empty),
// then cut to its first 260 characters.
QString LogMessageField(const QString& message);

// One record's bytes, ending in a single CR; the only tabs are the three
// between the fields, the only CR the last byte: every field has its control
// characters written out (ControlsWrittenOut), so a tab or a carriage return
// inside a file name or a message can neither split a field nor start a
// record of its own.
QByteArray ErrorRecord(const QString& programFileName, const QString& dateTime, quint32 address,
                       const QString& message);

// The text of the report box: the type name, the error's message, why the log
// could not take the record (when it could not) and the maker's number, with
// dashes for the blanks.
QString ErrorUserMessage(const QString& typeName, const QString& message = QString(),
                         const QString& logProblem = QString());

// Where the log is written and which clock it reads. Empty members mean the
// running program's values: its own path, the application data folder as the
// fallback, the current local time and the system's locale.
struct ErrorLogEnvironment {
    QString programPath;
    QString fallbackFolder;
    std::function<QDateTime()> now;
    std::optional<QLocale> locale;
};
ErrorLogEnvironment& ErrorLogSetup();

// Where a record went: the log's path, or none and why, in the interface language.
struct LogAppending {
    QString path;
    QString problem;
};

// Appends the error's record, opening and closing the file for it: beside the
// program when the file can be opened for appending there (and the program is
// not an installed one, which never writes in its own folder), otherwise the
// same file name in the fallback folder (created when missing). A link or
// anything else but a file under the log's name takes no record, neither
// through it nor in the other place. Gives the path that took the record, or
// an empty path and the problem when none did.
LogAppending AppendErrorRecord(const ErrorReport& report);
