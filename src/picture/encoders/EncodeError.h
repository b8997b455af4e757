#pragma once
// The error a picture encoder or the safe file writer raises: the picture
// could not be written. The message says what failed, in plain words, in
// both interface languages (the system's own reasons inside it stay as the
// system gives them); what() is the English one.

#include "localisation/LangText.h"

#include <QString>
#include <exception>
#include <stdexcept>

class EncodeError : public std::runtime_error {
public:
    explicit EncodeError(const BothLanguages& message)
        : std::runtime_error(message.english.toStdString()), m_message(message)
    {
    }
    explicit EncodeError(const LangText& text) : EncodeError(BothLanguages::of(text)) {}
    // Words that are the same in both languages: a library's or the system's.
    explicit EncodeError(const QString& words) : EncodeError(BothLanguages::same(words)) {}

    QString message(LanguageIndex language) const { return m_message.in(language); }
    const BothLanguages& messages() const { return m_message; }

private:
    BothLanguages m_message;
};

// The message of any error in `language`: a writer's error in that language,
// any other as its text gives it.
inline QString errorMessageIn(const std::exception& error, LanguageIndex language)
{
    if (const auto* encoding = dynamic_cast<const EncodeError*>(&error))
        return encoding->message(language);
    return QString::fromUtf8(error.what());
}
