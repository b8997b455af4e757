#pragma once
// The manifest of a render run: one JSON line per input, written as its
// picture finishes, so that runs on several machines can be checked and
// merged. A line holds the input as given, the status ("made" or "failed"),
// every file written with its size and SHA-256, the drawn size when the
// picture was drawn, and the warnings and errors said about it.

#include "commandline/RenderJob.h"

#include <QByteArray>
#include <QFile>
#include <QString>

struct WrittenFile {
    QString path;
    qint64 bytes = 0;
    QByteArray sha256;  // hexadecimal
};

// The file's size and SHA-256 as it is on the disk now (bytes -1 and no hash
// when it cannot be read).
WrittenFile describeWrittenFile(const QString& path);

// The manifest's line for one input, without the line break.
QByteArray manifestLine(const RenderResult& result, const QList<WrittenFile>& files);

// Appends the lines to a file (replaced at the start of the run) or, for
// "-", to standard output; each line is flushed when it is complete.
class ManifestWriter {
public:
    // False, with the system's reason in `error`, when the file cannot be made.
    bool open(const QString& path, QString& error);
    bool isOpen() const { return m_file.isOpen(); }
    // False when the line could not be written whole.
    bool write(const RenderResult& result);
    QString errorString() const { return m_file.errorString(); }

private:
    QFile m_file;
};
