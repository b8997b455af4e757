/*
 * Reads the replacement text for --text-file. The file is read up to MaxTextFileBytes and refused
 * if it cannot be read, was cut short or is not UTF-8. Otherwise its text is returned with one
 * final line break removed. Each refusal names the file, in the messages' language.
 */
#include "commandline/TextFileInput.h"

#include "app/UserFileRead.h"
#include "localisation/CommandLineTexts.h"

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
    // Only one ending is dropped: "a\n\n" gives "a\n", and "a\r\n" gives "a".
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
    const UserFileReading file = readUserFile(path, MaxTextFileBytes, messages);
    if (file.status != UserFileReading::Status::Read)
        return refused(path, file.error, messages);
    // A truncated read means the file is larger than the limit, and it is refused rather than
    // drawn in part.
    if (file.truncated)
        return refused(path, lt::ReadTooLarge.in(messages).arg(MaxTextFileBytes), messages);
    return textFromBytes(file.bytes, path, messages);
}
