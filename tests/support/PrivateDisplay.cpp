#include "support/PrivateDisplay.h"

#include <QDeadlineTimer>
#include <QStandardPaths>

#include <algorithm>

namespace {

QString serverProgram() { return QStandardPaths::findExecutable(QStringLiteral("Xvfb")); }

}  // namespace

bool PrivateDisplay::serverInstalled() { return !serverProgram().isEmpty(); }

bool PrivateDisplay::start()
{
    // -displayfd lets the server take the first free number and write it to
    // its output once it takes clients, so tests running side by side never
    // meet on one display. Only local clients reach it.
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    m_server.start(serverProgram(), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                     QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                     QStringLiteral("tcp")});
    if (!m_server.waitForStarted(10000)) {
        m_error = QStringLiteral("Xvfb did not start: ") + m_server.errorString();
        return false;
    }
    QByteArray number;
    const QDeadlineTimer deadline(30000);
    while (!number.contains('\n') && !deadline.hasExpired() && m_server.state() == QProcess::Running) {
        m_server.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
        number += m_server.readAllStandardOutput();
    }
    number = number.trimmed();
    if (number.isEmpty()) {
        m_error = QStringLiteral("Xvfb named no display: ") + QString::fromLocal8Bit(m_server.readAllStandardError());
        return false;
    }
    m_name = QLatin1Char(':') + QString::fromLatin1(number);
    return true;
}

PrivateDisplay::~PrivateDisplay()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(10000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}
