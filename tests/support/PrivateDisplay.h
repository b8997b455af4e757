#pragma once
// An X display of a test's own: a virtual X server on a display number that
// was free, stopped again with the object. For what only a real X display
// shows, such as its clipboard and its selection.

#include <QProcess>
#include <QString>

class PrivateDisplay {
public:
    PrivateDisplay() = default;
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;
    ~PrivateDisplay();

    // Whether the virtual X server is installed at all.
    static bool serverInstalled();
    // Starts the server and waits until it takes clients; false, with the
    // reason in error(), when it does not.
    bool start();

    // ":N", for DISPLAY.
    QString name() const { return m_name; }
    QString error() const { return m_error; }

private:
    QProcess m_server;
    QString m_name;
    QString m_error;
};
