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
