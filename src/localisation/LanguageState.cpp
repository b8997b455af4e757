/*
 * Keeps the program-wide language state in file-local variables: the interface language, the
 * dialog language and a cached class of the system's code pages. DecideDialogLanguage classifies
 * the code pages lazily and maps the class and the interface language through DialogLanguageFor.
 * It only returns the result and sets nothing. A caller passes that result to setDialogLanguage,
 * which also switches the toolkit's own translations.
 */
#include "localisation/LanguageState.h"

#include "localisation/ToolkitTranslations.h"

#include <QLocale>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
LanguageIndex currentLanguage = English;
LanguageIndex dialogLanguage = English;
CodePageClass systemCodePageClass = CodePageClass::Other;
bool codePageClassified = false;
}

LanguageIndex CurrentLanguage() { return currentLanguage; }
// Any value other than Russian is stored as English.
void setCurrentLanguage(LanguageIndex language) { currentLanguage = language == Russian ? Russian : English; }

LanguageIndex DialogLanguage() { return dialogLanguage; }
void setDialogLanguage(LanguageIndex language)
{
    // Clamped the same way, and the toolkit's translations follow the stored value rather than the
    // argument.
    dialogLanguage = language == Russian ? Russian : English;
    applyToolkitTranslations(dialogLanguage);
}

QString LangText::operator()() const { return in(currentLanguage); }

// Example: {1252, 866} is Cyrillic by its OEM page, {1255, 866} is Hebrew because a known ANSI
// page wins, and {1252, 437} is Other.
CodePageClass classifyCodePages(CodePagePair pages)
{
    switch (pages.ansi) {
    case 1251: return CodePageClass::Cyrillic;
    case 1255: return CodePageClass::Hebrew;
    default: break;
    }
    switch (pages.oem) {
    case 855:
    case 866: return CodePageClass::Cyrillic;
    case 862: return CodePageClass::Hebrew;
    default: return CodePageClass::Other;
    }
}

CodePagePair codePagesOfLocale(const QLocale& locale)
{
    // Serbian and Bosnian in Cyrillic script use the 855 OEM page on Windows,
    // every other Cyrillic-script locale 866.
    if (locale.script() == QLocale::CyrillicScript) {
        switch (locale.language()) {
        case QLocale::Serbian:
        case QLocale::Bosnian: return {1251, 855};
        default: return {1251, 866};
        }
    }
    // Reached only for locales not in Cyrillic script, so Latin-script Serbian falls to the
    // default {1252, 437}.
    switch (locale.language()) {
    case QLocale::Hebrew: return {1255, 862};
    case QLocale::Greek: return {1253, 737};
    case QLocale::Turkish: return {1254, 857};
    case QLocale::Arabic: return {1256, 720};
    case QLocale::Lithuanian:
    case QLocale::Latvian:
    case QLocale::Estonian: return {1257, 775};
    case QLocale::Polish:
    case QLocale::Czech:
    case QLocale::Slovak:
    case QLocale::Hungarian:
    case QLocale::Slovenian:
    case QLocale::Croatian:
    case QLocale::Romanian: return {1250, 852};
    case QLocale::Thai: return {874, 874};
    case QLocale::Japanese: return {932, 932};
    case QLocale::Korean: return {949, 949};
    case QLocale::Chinese:
        return locale.script() == QLocale::TraditionalChineseScript ? CodePagePair{950, 950} : CodePagePair{936, 936};
    case QLocale::Vietnamese: return {1258, 1258};
    default: return {1252, 437};
    }
}

CodePagePair systemCodePages()
{
#ifdef Q_OS_WIN
    // Asked anew on every call; only ClassifySystemCodePage keeps the result.
    return {GetACP(), GetOEMCP()};
#else
    // The language the user interface speaks: the first of the preferred
    // interface languages (LANGUAGE, then LC_ALL / LC_MESSAGES / LANG).
    const QLocale system = QLocale::system();
    const QStringList languages = system.uiLanguages();
    // With no preferred interface languages, the system locale itself is used.
    return codePagesOfLocale(languages.isEmpty() ? system : QLocale(languages.first()));
#endif
}

void ClassifySystemCodePage()
{
    codePageClassified = true;
    systemCodePageClass = classifyCodePages(systemCodePages());
}

CodePageClass SystemCodePageClass() { return systemCodePageClass; }
bool SystemCodePageClassified() { return codePageClassified; }

LanguageIndex DialogLanguageFor(CodePageClass pageClass, LanguageIndex interfaceLanguage)
{
    return pageClass == CodePageClass::Cyrillic ? interfaceLanguage : English;
}

LanguageIndex DecideDialogLanguage()
{
    // Classification happens at most once until resetSystemCodePageClassification, so later
    // changes to the system's code pages are not seen.
    if (!codePageClassified)
        ClassifySystemCodePage();
    // Uses the interface language as set now, so it must be called after setCurrentLanguage to
    // follow it.
    return DialogLanguageFor(systemCodePageClass, currentLanguage);
}

void setSystemCodePageClassForTesting(CodePageClass pageClass)
{
    systemCodePageClass = pageClass;
    codePageClassified = true;
}

void resetSystemCodePageClassification()
{
    systemCodePageClass = CodePageClass::Other;
    codePageClassified = false;
}
