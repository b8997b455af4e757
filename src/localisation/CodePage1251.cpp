#include "localisation/CodePage1251.h"

#include <array>

namespace {

// The characters of the bytes 0x80 to 0xFF; the bytes below are ASCII. Byte
// 0x98, which the code page leaves undefined, stands for the control
// character U+0098, so every byte reads as one character and back.
constexpr std::array<char16_t, 128> UpperHalf{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// The byte of a character of the upper half, by the character: the largest
// is U+2122.
constexpr char16_t LargestUpperCharacter = 0x2122;

const std::array<unsigned char, LargestUpperCharacter + 1>& upperBytes()
{
    static const auto table = [] {
        std::array<unsigned char, LargestUpperCharacter + 1> bytes{};
        for (std::size_t i = 0; i < UpperHalf.size(); ++i)
            bytes[UpperHalf[i]] = static_cast<unsigned char>(0x80 + i);
        return bytes;
    }();
    return table;
}

// The byte of one character, or "?" when the code page has none.
char byteOf(char16_t character)
{
    if (character < 0x80)
        return char(character);
    if (character > LargestUpperCharacter)
        return '?';
    const unsigned char byte = upperBytes()[character];
    return byte ? char(byte) : '?';
}

}  // namespace

QByteArray toWindows1251(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text.at(i);
        if (character.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            // A character outside the Basic Multilingual Plane: one "?".
            bytes.append('?');
            ++i;
        } else if (character.isSurrogate()) {
            bytes.append('?');
        } else {
            bytes.append(byteOf(character.unicode()));
        }
    }
    return bytes;
}

QString fromWindows1251(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const unsigned char value = static_cast<unsigned char>(byte);
        *out++ = QChar(value < 0x80 ? char16_t(value) : UpperHalf[value - 0x80]);
    }
    return text;
}
