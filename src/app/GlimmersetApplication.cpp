#include "app/GlimmersetApplication.h"

#include "kit/VornMessages.h"

GlimmersetApplication::GlimmersetApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool GlimmersetApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentError(receiver);
    }
    // The failed event is abandoned; nobody else should try it again.
    return true;
}

void reportCurrentError(QObject* sender) noexcept
{
    // Errors inside the report's own event loop are caught there, by the
    // boundaries and by notify.
    try {
        try {
            throw;
        } catch (const std::exception& error) {
            reportUnhandledError(error, sender);
        } catch (...) {
            reportUnknownError(sender);
        }
    } catch (...) {
    }
}

void reportError(const ErrorReport& report)
{
    // The record first: the box waits for the user, and the log must hold the
    // error even if the program is ended from there.
    const LogAppending logged = AppendErrorRecord(report);
    if (auto& slot = ErrorReportSlot())
        slot(ErrorUserMessage(report.typeName, report.message, logged.problem));
}

void reportUnhandledError(const std::exception& error, QObject*)
{
    reportError(DescribeError(error));
}

void reportUnknownError(QObject*)
{
    reportError(DescribeCurrentUnknownError());
}

std::function<void(const QString&)>& ErrorReportSlot()
{
    static std::function<void(const QString&)> slot = [](const QString& text) {
        ShowMessageBox(text, MessageError, false);
    };
    return slot;
}
