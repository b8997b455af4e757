#include "commandline/MessageLanguage.h"

#include <QtGlobal>

LanguageIndex messageLanguageOf(const QString& lcAll, const QString& lcMessages, const QString& lang)
{
    // The first one set decides, as for every program's messages.
    for (const QString& locale : {lcAll, lcMessages, lang})
        if (!locale.isEmpty())
            return locale.startsWith(QStringLiteral("ru")) ? Russian : English;
    return English;
}

LanguageIndex messageLanguage()
{
    return messageLanguageOf(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG"));
}
