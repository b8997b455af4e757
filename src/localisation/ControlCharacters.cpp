/*
 * Copies the text, writing CR, LF and tab as their letter escapes and every other C0 or C1
 * character or DEL as \x with two upper-case hex digits; everything else is copied unchanged.
 */
#include "localisation/ControlCharacters.h"

QString ControlsWrittenOut(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\r')
            out += QLatin1String("\\r");
        else if (u == u'\n')
            out += QLatin1String("\\n");
        else if (u == u'\t')
            out += QLatin1String("\\t");
        else if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
            out += QLatin1String("\\x") + QStringLiteral("%1").arg(int(u), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += c;
    }
    return out;
}
