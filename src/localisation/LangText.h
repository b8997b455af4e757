#pragma once
// A text of the interface in both languages. The tables hold UTF-8 literals;
// the conversion to the toolkit's text happens at the moment of use.

#include <QString>
#include <QtGlobal>

// 0 English, 1 Russian; no other value occurs.
enum LanguageIndex : quint8 { English = 0, Russian = 1 };

struct LangText {
    const char* text[2];

    QString in(LanguageIndex language) const { return QString::fromUtf8(text[language == Russian ? 1 : 0]); }
    // The text in the interface language (CurrentLanguage).
    QString operator()() const;
};
