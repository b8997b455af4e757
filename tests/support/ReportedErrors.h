#pragma once
// The program's error box and error log, caught for one test: every text the
// box would show is kept in order, and the log is written into a folder of the
// test's own. Both are put back as they were when this goes.

#include "app/ErrorLog.h"
#include "app/GlimmersetApplication.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class ReportedErrors {
public:
    ReportedErrors()
        : m_previousLog(ErrorLogSetup())
        , m_previousReporter(ErrorReportSlot())
    {
        ErrorLogSetup().programPath = m_logDir.filePath(QStringLiteral("glimmerset"));
        ErrorReportSlot() = [this](const QString& text) { texts << text; };
    }
    ~ReportedErrors()
    {
        ErrorReportSlot() = m_previousReporter;
        ErrorLogSetup() = m_previousLog;
    }
    ReportedErrors(const ReportedErrors&) = delete;
    ReportedErrors& operator=(const ReportedErrors&) = delete;

    // The error log's bytes; empty while nothing was logged.
    QByteArray log() const
    {
        QFile file(m_logDir.filePath(QStringLiteral("glimmerset.log")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList texts;  // what the error box would have shown

private:
    QTemporaryDir m_logDir;
    ErrorLogEnvironment m_previousLog;
    std::function<void(const QString&)> m_previousReporter;
};
