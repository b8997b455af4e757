/*
 * Parses the size edit's text digit by digit, refusing an empty text, any non-digit and any
 * running value above MaxFontSize.
 */
#include "mainwindow/SizeText.h"

#include "picture/TextImageParams.h"

std::optional<int> sizeFromText(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        if (value > MaxFontSize)
            return std::nullopt;
    }
    return value;
}
