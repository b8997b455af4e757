#pragma once
// The error a picture encoder or the safe file writer raises: the picture
// could not be written. The message says what failed, in plain words, and is
// what the program's error log records.

#include <QString>
#include <stdexcept>

class EncodeError : public std::runtime_error {
public:
    explicit EncodeError(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }

    QString message() const { return QString::fromUtf8(what()); }
};
