#include "picture/encoders/TemporaryFileName.h"

#include <QFile>

namespace {

// How many characters of the name's end a shortened temporary name keeps:
// enough for the longest ending the export writes ("-PNG.glm").
constexpr int KeptEndCharacters = 12;

// The longest beginning of `text` (whole characters, never half a surrogate
// pair) whose bytes fit in `bytes`.
QString headWithin(const QString& text, int bytes)
{
    QString head;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype width = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString next = text.mid(i, width);
        if (fileNameBytes(head + next) > bytes)
            break;
        head += next;
        i += width - 1;
    }
    return head;
}

QString tailOf(const QString& text, int characters)
{
    qsizetype start = qMax<qsizetype>(0, text.size() - characters);
    if (start > 0 && text[start].isLowSurrogate())
        --start;
    return text.mid(start);
}

}  // namespace

int fileNameBytes(const QString& fileName)
{
    return int(QFile::encodeName(fileName).size());
}

QString temporaryFileName(const QString& fileName, const QString& tag, int byteLimit)
{
    const QString suffix = QLatin1Char('~') + tag;
    if (fileNameBytes(fileName) + fileNameBytes(suffix) <= byteLimit)
        return fileName + suffix;
    const QString end = QLatin1Char('~') + tailOf(fileName, KeptEndCharacters) + suffix;
    return headWithin(fileName, byteLimit - fileNameBytes(end)) + end;
}

bool isTemporaryNameOf(const QString& temporaryName, const QString& fileName)
{
    const qsizetype tagStart = temporaryName.lastIndexOf(QLatin1Char('~'));
    if (tagStart <= 0)
        return false;
    const QString stem = temporaryName.left(tagStart);
    if (stem == fileName)
        return true;
    // A shortened name: beginning "~" end, where either part may hold a "~" of its own.
    for (qsizetype split = stem.indexOf(QLatin1Char('~')); split > 0; split = stem.indexOf(QLatin1Char('~'), split + 1)) {
        if (fileName.startsWith(stem.left(split)) && fileName.endsWith(stem.mid(split + 1)))
            return true;
    }
    return false;
}

bool isTemporaryFileName(const QString& candidate, const QString& fileName, int byteLimit)
{
    if (candidate.size() <= TemporaryTagLength)
        return false;
    const QString tag = candidate.right(TemporaryTagLength);
    for (const QChar c : tag)
        if (c.unicode() > 0x7F || !c.isLetterOrNumber())
            return false;
    return temporaryFileName(fileName, tag, byteLimit) == candidate;
}
