/*
 * Picks the message language from the locale variables: the first of LC_ALL, LC_MESSAGES and LANG
 * that is set decides, Russian when it starts with "ru", English otherwise.
 */
#include "commandline/MessageLanguage.h"

#include <cstdlib>

LanguageIndex messageLanguageOf(std::string_view lcAll, std::string_view lcMessages, std::string_view lang)
{
    // The first one set decides, as for every program's messages.
    for (std::string_view locale : {lcAll, lcMessages, lang})
        if (!locale.empty())
            return locale.starts_with("ru") ? Russian : English;
    return English;
}

namespace {

std::string_view variable(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable reads as empty, so the next one decides.
    return value ? std::string_view(value) : std::string_view();
}

}  // namespace

LanguageIndex messageLanguage()
{
    return messageLanguageOf(variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG"));
}
