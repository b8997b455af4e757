/*
 * Turns the settings file's two values to and from their text. The language is read as the desktop
 * INI readers read an integer, and the three window places are stored as fixed-width hexadecimal.
 */
#include "app/SettingsValues.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <array>
#include <cctype>
#include <limits>

namespace {
constexpr int PlacesBytes = 12;
}

LanguageIndex LanguageFromSetting(const std::optional<QByteArray>& value)
{
    // Traced: " $1A " trims to "$1A", base 16 "1A" is 26, so Russian. "--5" leaves "-5" after the
    // first sign and gives English. "-2147483648" is 2147483648 negated, which is within qint32,
    // so Russian.
    if (!value)
        return English;
    QByteArray text = value->trimmed();
    bool negative = false;
    if (text.startsWith('-') || text.startsWith('+')) {
        negative = text.startsWith('-');
        text = text.mid(1);
    }
    int base = 10;
    if (text.startsWith("0x") || text.startsWith("0X")) {
        text = text.mid(2);
        base = 16;
    } else if (text.startsWith('$')) {
        text = text.mid(1);
        base = 16;
    }
    // toLongLong takes its own signs and prefixes; the text left must be bare digits.
    if (text.isEmpty() || text.startsWith('-') || text.startsWith('+'))
        return English;
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok, base);
    if (!ok)
        return English;
    // Out of the 32-bit range is no number for the desktop's reader.
    const qlonglong signedNumber = negative ? -number : number;
    // The sign is applied before this check, so the ranges are asymmetric: -2147483648 passes,
    // while 2147483648 does not.
    if (signedNumber < std::numeric_limits<qint32>::min() || signedNumber > std::numeric_limits<qint32>::max())
        return English;
    return signedNumber != 0 ? Russian : English;
}

QByteArray LanguageSetting(LanguageIndex language) { return language == Russian ? "1" : "0"; }

// PackPlace(-1, 5) gives 0xFFFF0005; reading it back, PlaceHigh gives 65535 and PlaceLow gives 5,
// so a negative half comes back as an unsigned value.
qint32 PackPlace(int high, int low) { return qint32((quint32(high) & 0xFFFF) << 16 | (quint32(low) & 0xFFFF)); }
int PlaceHigh(qint32 packed) { return int(quint32(packed) >> 16); }
int PlaceLow(qint32 packed) { return int(quint32(packed) & 0xFFFF); }

QByteArray WindowPlacesSetting(const WindowPlaces& places)
{
    std::array<uchar, PlacesBytes> bytes{};
    // For example, a mainPosition of 0x00640032 lays down the bytes 32 00 64 00, which are written
    // as "32006400".
    qToLittleEndian<qint32>(places.mainPosition, bytes.data());
    qToLittleEndian<qint32>(places.viewPosition, bytes.data() + 4);
    qToLittleEndian<qint32>(places.viewSize, bytes.data() + 8);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), PlacesBytes).toHex().toUpper();
}

std::optional<WindowPlaces> WindowPlacesFromSetting(const std::optional<QByteArray>& value)
{
    if (!value || value->size() != 2 * PlacesBytes)
        return std::nullopt;
    // fromHex skips characters that are not hex digits, so without this check a text of the right
    // length could yield fewer than 12 bytes, and data + 8 would read past the end.
    for (char c : *value)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    const QByteArray bytes = QByteArray::fromHex(*value);
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    return WindowPlaces{qFromLittleEndian<qint32>(data), qFromLittleEndian<qint32>(data + 4),
                        qFromLittleEndian<qint32>(data + 8)};
}

QString SettingsFilePath(const QString& programPath, bool programFolderWritable, const QString& configFolder)
{
    const QFileInfo program(programPath);
    // completeBaseName drops only the last extension: "/opt/a/glimmerset" gives "glimmerset.ini"
    // and "a.b.exe" gives "a.b.ini".
    const QString name = program.completeBaseName() + QLatin1String(".ini");
    const QString folder = programFolderWritable ? program.absolutePath() : configFolder;
    return QDir(folder).filePath(name);
}
