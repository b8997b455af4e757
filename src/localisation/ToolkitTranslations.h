#pragma once
// The toolkit's own texts (the file, colour and print dialogs' column
// headers and buttons, its message boxes, the scroll bars' menus) follow the
// dialog language: its Russian translation is installed while the dialog
// language is Russian and taken away again when it turns English.

#include "localisation/LangText.h"

#include <QString>

// Where the toolkit keeps its translations.
QString toolkitTranslationsFolder();

// Installs or removes the toolkit's translation for the language. Returns
// whether the toolkit now speaks it (false for Russian when the translation
// is not installed; then its texts stay English).
bool applyToolkitTranslations(LanguageIndex language);
