#pragma once
// The program's own error: a message for the user and the code address it was
// raised at, which the log of unhandled errors records. Raise it where an
// operation cannot go on; the application-wide handler logs and reports it.

#include <QString>

#include <stdexcept>

class GlimmersetError : public std::runtime_error {
public:
    // Records the address of the code that raises the error: the constructor
    // is never inlined, so its return address lies in the raising function.
#if defined(__GNUC__)
    [[gnu::noinline]] explicit GlimmersetError(const QString& message)
        : GlimmersetError(message, __builtin_return_address(0))
    {
    }
#else
    explicit GlimmersetError(const QString& message)
        : GlimmersetError(message, nullptr)
    {
    }
#endif
    GlimmersetError(const QString& message, const void* where)
        : std::runtime_error(message.toStdString())
        , m_where(where)
    {
    }

    // The message as the user reads it (what() holds it in UTF-8).
    QString message() const { return QString::fromUtf8(what()); }
    // Where the error was raised; null when unknown.
    const void* where() const noexcept { return m_where; }

private:
    const void* m_where = nullptr;
};
