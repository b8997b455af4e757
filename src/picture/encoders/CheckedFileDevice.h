#pragma once
// A file opened for writing whose every write, the final flush, the transfer
// to the disk and the close are checked. A nearly full disk may take part of a
// write, or fail only when buffered bytes finally reach it; either way the
// failure is seen here and reported, never taken for success.

#include <QByteArray>
#include <QIODevice>

class CheckedFileDevice : public QIODevice {
public:
    // Takes over an open file descriptor; the device is open for writing.
    explicit CheckedFileDevice(int descriptor);
    // Closes the descriptor when closeFile() was not called (after a failure).
    ~CheckedFileDevice() override;

    // Writes what is still buffered and waits until the file's bytes are on
    // the disk. False with errorString() set when any step failed.
    bool finish();
    // Closes the file, checking that too.
    bool closeFile();

    int descriptor() const { return m_descriptor; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool writeAll(const char* data, qint64 size);
    bool writeBuffered();
    bool fail(int error);

    int m_descriptor = -1;
    QByteArray m_buffer;
    bool m_failed = false;
};
