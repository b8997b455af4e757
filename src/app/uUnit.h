#pragma once
// The settings file: the interface language, read at start and written at
// each switch, and on request the places of the main and the view window,
// read at start and written or removed at close. The file is only ever
// changed key by key; everything else in it stays as it was.

#include "app/uData.h"
#include "localisation/LangText.h"

#include <QString>

// What the settings say for this run.
struct SettingsState {
    // Computed at the first read (or write): empty until then.
    QString fileName;
    // Whether the file was there, and not empty, at the first read.
    bool existedAtStart = false;
    // Whether the window places are written at close; the Saving settings
    // command toggles it.
    bool SaveWindowSettings = false;
};
SettingsState& Settings();

// Where the settings file is looked for. Empty members mean the running
// program's own path and the per-user configuration folder.
struct SettingsEnvironment {
    QString programPath;
    QString configFolder;
};
SettingsEnvironment& SettingsSetup();

// Reads the language (and decides the dialog language), the flag and the
// three window places. A missing, unreadable or senseless file gives the
// defaults: English, nothing stored, SaveWindowSettings off. Never fails.
void ReadSettings();

// Writes "Language" at once; creates the file when there is none. Raises
// GlimmersetError when the file cannot be written; the file then stays as it was.
void WriteLanguageSetting(LanguageIndex language);

// The close's part: with SaveWindowSettings on, writes these places; off,
// removes the stored places from a file that existed at start. Raises
// GlimmersetError when the file cannot be written.
void WriteWindowSettings(const WindowPlaces& current);
