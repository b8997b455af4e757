#pragma once
// The application object with the program's handler of errors that no command
// caught: an error that escapes an event handler or a slot is logged and
// reported in an error box, the event counts as handled, and the program goes
// on with the next event.

#include "app/ErrorLog.h"

#include <QApplication>

#include <exception>
#include <functional>

class GlimmersetApplication : public QApplication {
    Q_OBJECT
public:
    GlimmersetApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Reports the error being handled: call it inside a catch block. The one error
// path of the program: the record, then the box. What the report itself might
// raise (no memory left for the record or the box) is dropped, so it never
// ends the program.
void reportCurrentError(QObject* sender) noexcept;

// Runs a handler's work at the handler's own boundary: an error it raises is
// reported there and goes no further, so it never passes back through the
// toolkit's event code (which does not expect errors and would skip its own
// clean-up). Gives false when the work failed. notify() stays the last resort
// for whatever no handler guards.
template <typename Work>
bool runReportingErrors(QObject* sender, Work&& work) noexcept
{
    try {
        work();
        return true;
    } catch (...) {
        reportCurrentError(sender);
    }
    return false;
}

// Logs an error and reports it: one record, then one error box (kind 1,
// centred on the work area). Code that catches an error on purpose and still
// wants it known calls this. The sender is the object whose event failed; it
// is not needed for the record.
void reportUnhandledError(const std::exception& error, QObject* sender);
// The same for an error that is no std::exception; call it inside `catch (...)`.
void reportUnknownError(QObject* sender);
// The same for an error already described.
void reportError(const ErrorReport& report);

// Where the report's text goes: the error box; tests put a recorder in its place.
std::function<void(const QString& text)>& ErrorReportSlot();
