#pragma once
// The two languages and a text of the program in both, as UTF-8 bytes, with
// nothing of the toolkit: the program's launcher answers --help with these
// before any toolkit library is loaded. LangText.h adds the toolkit's strings.

// 0 English, 1 Russian; no other value occurs.
enum LanguageIndex : unsigned char { English = 0, Russian = 1 };

struct Utf8Text {
    const char* text[2];

    constexpr const char* utf8(LanguageIndex language) const { return text[language == Russian ? 1 : 0]; }
};
