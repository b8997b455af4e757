/*
 * Describes the outcome of each render as one line of JSON: the input, whether it was made, the
 * size and SHA-256 of every file written, the drawn size and the messages. ManifestWriter opens a
 * file, or standard output for "-", and then writes one such line per result, flushing it as it
 * goes.
 */
#include "commandline/Manifest.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

WrittenFile describeWrittenFile(const QString& path)
{
    // A byte count of -1 with an empty hash marks a file that could not be opened or read to the
    // end.
    WrittenFile file{path, -1, {}};
    QFile read(path);
    if (!read.open(QIODevice::ReadOnly))
        return file;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Reads the whole file; false on a read error.
    if (!hash.addData(&read))
        return file;
    file.bytes = read.size();
    file.sha256 = hash.result().toHex();
    return file;
}

QByteArray manifestLine(const RenderResult& result, const QList<WrittenFile>& files)
{
    QJsonObject line;
    line.insert(QStringLiteral("input"), result.input);
    line.insert(QStringLiteral("status"), result.made ? QStringLiteral("made") : QStringLiteral("failed"));
    QJsonArray outputs;
    for (const WrittenFile& file : files) {
        QJsonObject output;
        output.insert(QStringLiteral("path"), file.path);
        output.insert(QStringLiteral("bytes"), file.bytes);
        output.insert(QStringLiteral("sha256"), QString::fromLatin1(file.sha256));
        outputs.append(output);
    }
    line.insert(QStringLiteral("outputs"), outputs);
    // Width and height appear only when a size was drawn.
    if (result.drawnSize.isValid()) {
        line.insert(QStringLiteral("width"), result.drawnSize.width());
        line.insert(QStringLiteral("height"), result.drawnSize.height());
    }
    line.insert(QStringLiteral("messages"), QJsonArray::fromStringList(result.problems));
    // Compact output holds no line breaks, so each result stays on one line.
    return QJsonDocument(line).toJson(QJsonDocument::Compact);
}

bool ManifestWriter::open(const QString& path, QString& error)
{
    bool opened = false;
    if (path == QLatin1String("-")) {
        opened = m_file.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
    } else {
        m_file.setFileName(path);
        // Truncate replaces any manifest already at that path.
        opened = m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    if (!opened)
        error = m_file.errorString();
    return opened;
}

bool ManifestWriter::write(const RenderResult& result)
{
    QList<WrittenFile> files;
    for (const QString& path : result.written)
        files << describeWrittenFile(path);
    // The line counts as written only when every byte went out and the flush succeeded.
    const QByteArray line = manifestLine(result, files) + '\n';
    return m_file.write(line) == line.size() && m_file.flush();
}
