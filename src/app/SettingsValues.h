#pragma once
// The values of the settings file as text and back: the interface language
// and the packed window places. Pure rules, no file.

#include "app/uData.h"
#include "localisation/LangText.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The section and the two keys of the settings file.
inline constexpr char SettingsSection[] = "Parameters";
inline constexpr char LanguageKey[] = "Language";
inline constexpr char WindowPlacesKey[] = "Parameters";

// "Language" is read as an integer: 0 is English, any other number Russian,
// a text that is no number (or no key at all) English. Decimal with a sign,
// or hexadecimal after "0x" or "$", as the desktop's INI readers take it.
LanguageIndex LanguageFromSetting(const std::optional<QByteArray>& value);
// Written as "1" for Russian and "0" for English.
QByteArray LanguageSetting(LanguageIndex language);

// A packed place: the low 16 bits of `high` in the high half, the low 16 bits
// of `low` in the low half.
qint32 PackPlace(int high, int low);
// The halves read back as unsigned numbers, 0 to 65535.
int PlaceHigh(qint32 packed);
int PlaceLow(qint32 packed);

// "Parameters": the three places as 12 little-endian bytes (main window
// position, view window position, view window size), written as 24 upper-case
// hexadecimal digits, two per byte, high digit first.
QByteArray WindowPlacesSetting(const WindowPlaces& places);
// Exactly 24 hexadecimal digits (either case) give the three places; any
// other text counts as no stored places.
std::optional<WindowPlaces> WindowPlacesFromSetting(const std::optional<QByteArray>& value);

// The settings file's path: the program's own name with ".ini" in place of its
// extension, beside the program when its folder is writable, otherwise in the
// per-user configuration folder.
QString SettingsFilePath(const QString& programPath, bool programFolderWritable, const QString& configFolder);
