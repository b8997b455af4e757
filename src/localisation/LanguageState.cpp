#include "localisation/LanguageState.h"

namespace {
LanguageIndex currentLanguage = English;
LanguageIndex dialogLanguage = English;
}

LanguageIndex CurrentLanguage() { return currentLanguage; }
void setCurrentLanguage(LanguageIndex language) { currentLanguage = language == Russian ? Russian : English; }

LanguageIndex DialogLanguage() { return dialogLanguage; }
void setDialogLanguage(LanguageIndex language) { dialogLanguage = language == Russian ? Russian : English; }

QString LangText::operator()() const { return in(currentLanguage); }
