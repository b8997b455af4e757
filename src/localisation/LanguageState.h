#pragma once
// The program-wide language state: the interface language and the language of
// the texts put into the toolkit's common dialogs.

#include "localisation/LangText.h"

LanguageIndex CurrentLanguage();
void setCurrentLanguage(LanguageIndex language);

LanguageIndex DialogLanguage();
void setDialogLanguage(LanguageIndex language);
