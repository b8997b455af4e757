#include "app/uUnit.h"

#include "app/GlimmersetError.h"
#include "app/IniFile.h"
#include "app/InstalledLayout.h"
#include "app/SettingsValues.h"
#include "localisation/LanguageState.h"
#include "localisation/MessageBoxTexts.h"
#include "localisation/PictureWriteTexts.h"
#include "picture/encoders/EncodeError.h"
#include "picture/encoders/SafeFileWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// A settings file is a few lines; a file far larger is not rewritten (its
// own section is still read).
constexpr qint64 SettingsFileLimit = 16 * 1024 * 1024;

QString shownName(const QString& path) { return QDir::toNativeSeparators(path); }

const QString& settingsFileName()
{
    SettingsState& state = Settings();
    if (state.fileName.isEmpty()) {
        const SettingsEnvironment& setup = SettingsSetup();
        const QString program = setup.programPath.isEmpty() ? QCoreApplication::applicationFilePath() : setup.programPath;
        const QString config = setup.configFolder.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
            : setup.configFolder;
        state.fileName = SettingsFilePath(program, KeepsFilesBesideProgram(program), config);
        const QFileInfo file(state.fileName);
        state.existedAtStart = file.isFile() && file.size() > 0;
    }
    return state.fileName;
}

// The file as it is now; an absent file is an empty one. Raises when the file
// is there but cannot be read whole, so it is never replaced by a part of it.
IniFile loadForChange(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return IniFile();
    if (!info.isFile())
        throw GlimmersetError(lt::SettingsNotWritten().arg(shownName(path), lt::FolderHasTheName()));
    if (info.size() > SettingsFileLimit)
        throw GlimmersetError(lt::SettingsNotWritten().arg(shownName(path), lt::SettingsTooLarge()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw GlimmersetError(lt::SettingsNotRead().arg(shownName(path), file.errorString()));
    return IniFile(file.readAll());
}

void store(const QString& path, const IniFile& ini)
{
    const QByteArray bytes = ini.bytes();
    try {
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeFileSafely(path, [&bytes](QIODevice& device) {
            if (device.write(bytes) != bytes.size())
                throw EncodeError(device.errorString());
        });
    } catch (const EncodeError& error) {
        throw GlimmersetError(lt::SettingsNotWritten().arg(shownName(path), error.message(CurrentLanguage())));
    }
}

}  // namespace

SettingsState& Settings()
{
    static SettingsState state;
    return state;
}

SettingsEnvironment& SettingsSetup()
{
    static SettingsEnvironment setup;
    return setup;
}

void ReadSettings()
{
    const QString& path = settingsFileName();
    // Only the program's own section is read, whatever else the file holds
    // and however large it is.
    IniFile ini;
    QFile file(path);
    if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly))
        ini = IniFile::sectionFrom(file, SettingsSection);

    setCurrentLanguage(LanguageFromSetting(ini.value(SettingsSection, LanguageKey)));
    setDialogLanguage(DecideDialogLanguage());

    const std::optional<WindowPlaces> places = WindowPlacesFromSetting(ini.value(SettingsSection, WindowPlacesKey));
    Settings().SaveWindowSettings = places.has_value();
    StoredWindowPlaces() = places.value_or(WindowPlaces{});
}

void WriteLanguageSetting(LanguageIndex language)
{
    const QString& path = settingsFileName();
    IniFile ini = loadForChange(path);
    ini.setValue(SettingsSection, LanguageKey, LanguageSetting(language));
    store(path, ini);
}

void WriteWindowSettings(const WindowPlaces& current)
{
    const QString& path = settingsFileName();
    if (Settings().SaveWindowSettings) {
        IniFile ini = loadForChange(path);
        ini.setValue(SettingsSection, WindowPlacesKey, WindowPlacesSetting(current));
        store(path, ini);
        return;
    }
    if (!Settings().existedAtStart || !QFileInfo::exists(path))
        return;
    IniFile ini = loadForChange(path);
    // Nothing stored: the file is left untouched.
    if (ini.removeKey(SettingsSection, WindowPlacesKey))
        store(path, ini);
}
