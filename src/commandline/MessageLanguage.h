#pragma once
// The language of the render command's messages: Russian when the locale
// that decides messages (LC_ALL, then LC_MESSAGES, then LANG) is Russian,
// English otherwise.

#include "localisation/LangText.h"

#include <QString>

LanguageIndex messageLanguageOf(const QString& lcAll, const QString& lcMessages, const QString& lang);

// The same for this process's environment.
LanguageIndex messageLanguage();
