#pragma once
// The program-wide language state: the interface language and the language of
// the texts put into the toolkit's common dialogs.

#include "localisation/LangText.h"

class QLocale;

LanguageIndex CurrentLanguage();
void setCurrentLanguage(LanguageIndex language);

LanguageIndex DialogLanguage();
void setDialogLanguage(LanguageIndex language);

// The class of the system's code pages. Only Cyrillic matters: the common
// dialogs get Russian texts only on a system whose own texts are Cyrillic.
enum class CodePageClass : quint8 { Other = 0, Cyrillic = 1, Hebrew = 2 };

// An ANSI / OEM code-page pair as the system reports it.
struct CodePagePair {
    unsigned ansi = 0;
    unsigned oem = 0;
};

// The class of a code-page pair: the ANSI page decides (1251 Cyrillic, 1255
// Hebrew); only when it says nothing does the OEM page (855/866 Cyrillic,
// 862 Hebrew).
CodePageClass classifyCodePages(CodePagePair pages);

// The code pages a Windows system set up for this locale would use. Where the
// system has no code pages, the user-interface locale stands in for them.
CodePagePair codePagesOfLocale(const QLocale& locale);

// The code pages of this system: on Windows the system's own, elsewhere those
// of the user-interface locale.
CodePagePair systemCodePages();

// Works out SystemCodePageClass once and sets the classified flag.
void ClassifySystemCodePage();
CodePageClass SystemCodePageClass();
bool SystemCodePageClassified();

// The language of the common dialogs for an interface language on a system of
// a code-page class: the interface language on a Cyrillic system, English on
// any other.
LanguageIndex DialogLanguageFor(CodePageClass pageClass, LanguageIndex interfaceLanguage);

// DialogLanguageFor the present CurrentLanguage on this system.
LanguageIndex DecideDialogLanguage();

// Tests stand in for the system: set the class as if classified, or forget
// the classification so the next DecideDialogLanguage asks the system again.
void setSystemCodePageClassForTesting(CodePageClass pageClass);
void resetSystemCodePageClassification();
