#pragma once
// The language of the command line's messages and help: Russian when the
// locale that decides messages (LC_ALL, then LC_MESSAGES, then LANG) is
// Russian, English otherwise. Without the toolkit: the launcher decides the
// language of --help with it too.

#include "localisation/LanguageTexts.h"

#include <string_view>

LanguageIndex messageLanguageOf(std::string_view lcAll, std::string_view lcMessages, std::string_view lang);

// The same for this process's environment.
LanguageIndex messageLanguage();
