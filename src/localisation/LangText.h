#pragma once
// A text of the interface in both languages. The tables hold UTF-8 literals;
// the conversion to the toolkit's text happens at the moment of use.

#include "localisation/LanguageTexts.h"

#include <QString>
#include <QtGlobal>

struct LangText : Utf8Text {
    QString in(LanguageIndex language) const { return QString::fromUtf8(utf8(language)); }
    // The text in the interface language (CurrentLanguage).
    QString operator()() const;
};

// A message made before it is known which language it will be shown in (an
// error raised deep in a picture writer, shown in the window's language or in
// the render command's): the program's words in both languages, with the
// words given to it (a file name, the system's own reason) in both alike.
struct BothLanguages {
    QString english;
    QString russian;

    static BothLanguages of(const LangText& text) { return {text.in(English), text.in(Russian)}; }
    static BothLanguages same(const QString& words) { return {words, words}; }

    BothLanguages arg(const BothLanguages& value) const { return {english.arg(value.english), russian.arg(value.russian)}; }
    BothLanguages arg(const QString& value) const { return {english.arg(value), russian.arg(value)}; }
    BothLanguages arg(qint64 value) const { return {english.arg(value), russian.arg(value)}; }
    // Two words at once, so that a %-sign in the first (a file name) is never
    // taken for a place of the second.
    BothLanguages arg(const QString& first, const QString& second) const
    {
        return {english.arg(first, second), russian.arg(first, second)};
    }
    BothLanguages arg(const QString& first, const BothLanguages& second) const
    {
        return {english.arg(first, second.english), russian.arg(first, second.russian)};
    }

    QString in(LanguageIndex language) const { return language == Russian ? russian : english; }
    bool isEmpty() const { return english.isEmpty(); }
};

