#include "commandline/TextFileInput.h"

#include "localisation/CommandLineTexts.h"

#include <QFile>
#include <QStringDecoder>

namespace {

TextFileReading refused(const QString& fileName, const QString& what, LanguageIndex messages)
{
    TextFileReading reading;
    reading.error = lt::ReadWhereFile.in(messages).arg(fileName, what);
    return reading;
}

}  // namespace

TextFileReading textFromBytes(const QByteArray& bytes, const QString& fileName, LanguageIndex messages)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return refused(fileName, lt::TextFileNotUtf8.in(messages), messages);
    if (text.endsWith(QStringLiteral("\r\n")))
        text.chop(2);
    else if (text.endsWith(QChar(u'\n')) || text.endsWith(QChar(u'\r')))
        text.chop(1);
    TextFileReading reading;
    reading.ok = true;
    reading.text = text;
    return reading;
}

TextFileReading readTextFile(const QString& path, LanguageIndex messages)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(path, lt::ReadCannotOpen.in(messages).arg(file.errorString()), messages);
    const QByteArray bytes = file.read(MaxTextFileBytes + 1);
    if (bytes.size() > MaxTextFileBytes)
        return refused(path, lt::ReadTooLarge.in(messages).arg(MaxTextFileBytes), messages);
    if (file.error() != QFileDevice::NoError)
        return refused(path, lt::ReadCannotOpen.in(messages).arg(file.errorString()), messages);
    return textFromBytes(bytes, path, messages);
}
