#include "localisation/CodePage1251.h"

#include <QTextCodec>
#include <stdexcept>

namespace {

QTextCodec& windows1251()
{
    static QTextCodec* const codec = QTextCodec::codecForName("windows-1251");
    if (!codec)
        throw std::runtime_error("the Windows-1251 code page is not available");
    return *codec;
}

// Characters as the file sees them: a surrogate pair counts once, a lone
// surrogate counts as one (unwritable) character.
qsizetype characterCount(const QString& text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count)
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    return count;
}

// The slow and sure way: one character at a time.
QByteArray encodeEachCharacter(QTextCodec& codec, const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype length = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            length = 2;
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        const QByteArray one = codec.fromUnicode(text.constData() + i, int(length), &state);
        bytes.append(one.size() == 1 && state.invalidChars == 0 ? one.at(0) : '?');
        i += length - 1;
    }
    return bytes;
}

}  // namespace

QByteArray toWindows1251(const QString& text)
{
    QTextCodec& codec = windows1251();
    // The codec already writes one "?" per unwritable character; should it
    // ever write more or fewer bytes than there are characters, encode one
    // character at a time so the rule still holds.
    QByteArray bytes = codec.fromUnicode(text);
    if (bytes.size() != characterCount(text))
        bytes = encodeEachCharacter(codec, text);
    return bytes;
}

QString fromWindows1251(const QByteArray& bytes) { return windows1251().toUnicode(bytes); }
