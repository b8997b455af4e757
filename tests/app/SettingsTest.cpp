// The settings file's values and its reading and writing in a folder of its
// own: the language, the packed window places, bad input and files that
// cannot be written.

#include "app/GlimmersetError.h"
#include "app/InstalledLayout.h"
#include "app/SettingsValues.h"
#include "app/uUnit.h"
#include "localisation/LanguageState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct LanguageCase {
    const char* name;
    std::optional<QByteArray> value;
    LanguageIndex expected;
};

class LanguageSettingRead : public ::testing::TestWithParam<LanguageCase> {};

// The cases show the rule: any value that parses as a non-zero number, hex included, gives
// Russian; absent, zero, non-numbers and values beyond 32 bits give English.
TEST_P(LanguageSettingRead, ZeroAndNoNumberAreEnglish)
{
    EXPECT_EQ(LanguageFromSetting(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageSettingRead,
                         ::testing::Values(LanguageCase{"Absent", std::nullopt, English},
                                           LanguageCase{"Zero", "0", English},
                                           LanguageCase{"One", "1", Russian},
                                           LanguageCase{"Seven", "7", Russian},
                                           LanguageCase{"Negative", "-1", Russian},
                                           LanguageCase{"Hex", "0x10", Russian},
                                           LanguageCase{"HexZero", "$0", English},
                                           LanguageCase{"Letters", "abc", English},
                                           LanguageCase{"TrailingLetters", "1abc", English},
                                           LanguageCase{"Empty", "", English},
                                           LanguageCase{"SignOnly", "-", English},
                                           LanguageCase{"DoubleSign", "--1", English},
                                           LanguageCase{"Beyond32Bits", "4294967296", English}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageSettingWrite, OneForRussianZeroForEnglish)
{
    EXPECT_EQ(LanguageSetting(Russian), QByteArray("1"));
    EXPECT_EQ(LanguageSetting(English), QByteArray("0"));
}

TEST(WindowPlacesSetting, MainAt100x50ViewAtOriginSized800x600)
{
    // Each place is written as four bytes, low byte first. 50 is 0x32 and 100 is 0x64, so
    // 0x00640032 gives 32 00 64 00; 600 (0x258) and 800 (0x320) give 58 02 20 03.
    const WindowPlaces places{PackPlace(100, 50), PackPlace(0, 0), PackPlace(800, 600)};
    // The bytes 32 00 64 00, 00 00 00 00, 58 02 20 03 in this order.
    EXPECT_EQ(WindowPlacesSetting(places), QByteArray("320064000000000058022003"));
    const auto back = WindowPlacesFromSetting(QByteArray("320064000000000058022003"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(PlaceHigh(back->mainPosition), 100);
    EXPECT_EQ(PlaceLow(back->mainPosition), 50);
    EXPECT_EQ(back->viewPosition, 0);
    EXPECT_EQ(PlaceHigh(back->viewSize), 800);
    EXPECT_EQ(PlaceLow(back->viewSize), 600);
}

TEST(WindowPlacesSetting, HalvesKeepTheirLow16BitsAndReadBackUnsigned)
{
    // −2 keeps its low 16 bits, 0xFFFE = 65534; 70000 becomes 70000 − 65536 = 4464 = 0x1170. The
    // packed value is written as 70 11 FE FF, upper-case on write, while lower-case is accepted on
    // read.
    const qint32 packed = PackPlace(-2, 70000);
    EXPECT_EQ(PlaceHigh(packed), 65534);
    EXPECT_EQ(PlaceLow(packed), 70000 - 65536);
    const WindowPlaces places{packed, PackPlace(65535, 1), -1};
    EXPECT_EQ(WindowPlacesSetting(places), QByteArray("7011FEFF0100FFFFFFFFFFFF"));
    const auto back = WindowPlacesFromSetting(QByteArray("7011feff0100ffffffffffff"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->mainPosition, places.mainPosition);
    EXPECT_EQ(back->viewPosition, places.viewPosition);
    EXPECT_EQ(back->viewSize, -1);
}

TEST(WindowPlacesSetting, AnythingButTwentyFourHexDigitsIsNothingStored)
{
    // Lengths of 23 and 25 digits, an empty string, a G, a space and a sign are each rejected.
    for (const char* text : {"32006400000000005802200", "3200640000000000580220030", "", "32006400000000005802200G",
                             "3200640000000000580220 3", "-20064000000000058022003"})
        EXPECT_FALSE(WindowPlacesFromSetting(QByteArray(text)).has_value()) << text;
    EXPECT_FALSE(WindowPlacesFromSetting(std::nullopt).has_value());
}

TEST(SettingsFilePath, BesideTheProgramWhenItsFolderIsWritable)
{
    // Beside the program, the file name is the program's with its suffix replaced by .ini (or with
    // .ini appended); otherwise it is the program's base name in the config folder.
    EXPECT_EQ(SettingsFilePath("/opt/g/glimmerset", true, "/home/u/.config/Glimmerset"), "/opt/g/glimmerset.ini");
    EXPECT_EQ(SettingsFilePath("/opt/g/Glimmerset.exe", true, "/cfg"), "/opt/g/Glimmerset.ini");
    EXPECT_EQ(SettingsFilePath("/usr/bin/glimmerset", false, "/home/u/.config/Glimmerset"),
              "/home/u/.config/Glimmerset/glimmerset.ini");
}

// A program "beside" in a folder of the test's own; the settings file is glimmerset.ini there.
class SettingsFile : public ::testing::Test {
protected:
    // Settings, SettingsSetup, StoredWindowPlaces and the language are global, so each test starts
    // from the defaults and never sees an earlier test's state.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        Settings() = SettingsState{};
        SettingsSetup() = {folder.filePath("glimmerset"), folder.filePath("config")};
        StoredWindowPlaces() = WindowPlaces{};
        setCurrentLanguage(English);
    }
    void TearDown() override
    {
        // Gives the owner back write permission, which AReadOnlyFileRaisesAndStaysAsItWas takes
        // away, then resets the globals.
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
        Settings() = SettingsState{};
        SettingsSetup() = {};
        StoredWindowPlaces() = WindowPlaces{};
        setCurrentLanguage(English);
    }
    QString path() const { return folder.filePath("glimmerset.ini"); }
    void writeFile(const QByteArray& bytes)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray fileBytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

TEST_F(SettingsFile, NoFileGivesEnglishAndNothingStoredAndWritesNothingAtClose)
{
    // Russian is set beforehand to show that ReadSettings puts English back when there is no file.
    setCurrentLanguage(Russian);
    ReadSettings();
    EXPECT_EQ(Settings().fileName, path());
    EXPECT_FALSE(Settings().existedAtStart);
    EXPECT_EQ(CurrentLanguage(), English);
    EXPECT_FALSE(Settings().SaveWindowSettings);
    EXPECT_EQ(StoredWindowPlaces().mainPosition, -1);
    // With saving off, closing creates no file.
    WriteWindowSettings({PackPlace(1, 2), PackPlace(3, 4), PackPlace(5, 6)});
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(SettingsFile, StoredPlacesAndLanguageAreRead)
{
    // A language of 7 counts as Russian, and a valid Parameters value turns on saving of window
    // places.
    writeFile("[Parameters]\r\nLanguage=7\r\nParameters=320064000000000058022003\r\n");
    ReadSettings();
    EXPECT_TRUE(Settings().existedAtStart);
    EXPECT_EQ(CurrentLanguage(), Russian);
    EXPECT_TRUE(Settings().SaveWindowSettings);
    EXPECT_EQ(StoredWindowPlaces().mainPosition, PackPlace(100, 50));
    EXPECT_EQ(StoredWindowPlaces().viewPosition, 0);
    EXPECT_EQ(StoredWindowPlaces().viewSize, PackPlace(800, 600));
}

TEST_F(SettingsFile, BadFilesGiveTheDefaults)
{
    const QList<QByteArray> files{
        "[Parameters]\r\nLanguage=abc\r\nParameters=32006400000000005802200\r\n",
        "[Parameters]\nParameters=3200640000000000580220030\n",
        "[Parameters]\rParameters=32006400000000005802200Z\r",
        "Language=1\r\nParameters=320064000000000058022003\r\n",
        QByteArray(1 << 20, '\x7F'),
        QByteArray("\x00\x01\x02\xff\xfe\r\n\x00[Parameters\x00", 16),
    };
    for (const QByteArray& file : files) {
        SCOPED_TRACE(file.left(40).toStdString());
        // The state is reset for each file, so each file is read from the defaults.
        Settings() = SettingsState{};
        writeFile(file);
        ReadSettings();
        EXPECT_EQ(CurrentLanguage(), English);
        EXPECT_FALSE(Settings().SaveWindowSettings);
        EXPECT_EQ(StoredWindowPlaces().mainPosition, -1);
        EXPECT_EQ(StoredWindowPlaces().viewSize, -1);
    }
}

// The program's own section is read however large the file around it.
TEST_F(SettingsFile, TheLanguageIsReadFromAFileOfAnySize)
{
    // The line is 30 bytes, so each block of comments is 10.5 MB and the file is over 20 MB.
    const QByteArray comments = QByteArray("; a comment line of the file\r\n").repeated(350000);  // 10 MB
    writeFile(comments + "[Parameters]\r\nLanguage=1\r\n" + comments);
    ASSERT_GT(QFileInfo(path()).size(), 20 * 1000 * 1000);
    ReadSettings();
    EXPECT_EQ(CurrentLanguage(), Russian);
}

TEST_F(SettingsFile, LanguageIsWrittenIntoAFileOfOtherThingsWithoutTouchingThem)
{
    const QByteArray junk = QByteArray(1 << 20, '\x01') + QByteArray("\n\x00\xff", 3);
    writeFile(junk);
    ReadSettings();
    WriteLanguageSetting(Russian);
    // The junk ends without a line end, so "\n" is added first; its only line end is LF, so the
    // new lines use LF. The second write changes the value in place.
    EXPECT_EQ(fileBytes(), junk + "\n[Parameters]\nLanguage=1\n");
    WriteLanguageSetting(English);
    EXPECT_EQ(fileBytes(), junk + "\n[Parameters]\nLanguage=0\n");
}

TEST_F(SettingsFile, TheFirstLanguageSwitchCreatesTheFile)
{
    ReadSettings();
    WriteLanguageSetting(Russian);
    EXPECT_EQ(fileBytes(), QByteArray("[Parameters]\r\nLanguage=1\r\n"));
    Settings() = SettingsState{};
    ReadSettings();
    EXPECT_EQ(CurrentLanguage(), Russian);
}

TEST_F(SettingsFile, PlacesAreWrittenAtCloseAndRemovedWhenSavingIsOff)
{
    const QByteArray before = "; my notes\r\n[Parameters]\r\nLanguage=1\r\n\r\n[Other]\r\nx=y\r\n";
    writeFile(before);
    ReadSettings();
    Settings().SaveWindowSettings = true;
    WriteWindowSettings({PackPlace(100, 50), PackPlace(0, 0), PackPlace(800, 600)});
    // The Parameters line goes at the end of the existing section, after Language and before its
    // blank line; all other bytes stay.
    EXPECT_EQ(fileBytes(),
              QByteArray("; my notes\r\n[Parameters]\r\nLanguage=1\r\nParameters=320064000000000058022003\r\n\r\n"
                         "[Other]\r\nx=y\r\n"));

    // The next run starts with the places stored and turns saving off.
    Settings() = SettingsState{};
    ReadSettings();
    ASSERT_TRUE(Settings().SaveWindowSettings);
    Settings().SaveWindowSettings = false;
    // With saving off at close, the Parameters line is removed, leaving the original bytes
    // exactly.
    WriteWindowSettings({PackPlace(1, 1), PackPlace(1, 1), PackPlace(1, 1)});
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(SettingsFile, AReadOnlyFileRaisesAndStaysAsItWas)
{
    const QByteArray before = "[Parameters]\r\nLanguage=0\r\n";
    writeFile(before);
    ReadSettings();
    ASSERT_TRUE(QFile::setPermissions(path(), QFile::ReadOwner));
    Settings().SaveWindowSettings = true;
    // Both writes throw on a file without write permission, and the file's bytes stay as they
    // were.
    EXPECT_THROW(WriteWindowSettings({0, 0, 0}), GlimmersetError);
    EXPECT_THROW(WriteLanguageSetting(Russian), GlimmersetError);
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(fileBytes(), before);
}

// The reasons the program finds itself are said in the interface language.
TEST_F(SettingsFile, AFolderUnderTheSettingsNameIsReportedInTheInterfaceLanguage)
{
    ReadSettings();
    // A folder made at the settings file's path; the error names that path with native separators.
    ASSERT_TRUE(QDir().mkpath(path()));
    for (const auto& [language, expected] :
         {std::pair{English, QStringLiteral("Cannot write the settings file %1: a folder has that name")},
          std::pair{Russian, QStringLiteral("Не удаётся записать файл настроек %1: так называется папка")}}) {
        setCurrentLanguage(language);
        try {
            WriteLanguageSetting(language);
            ADD_FAILURE() << "no error";
        } catch (const GlimmersetError& error) {
            EXPECT_EQ(QString::fromUtf8(error.what()), expected.arg(QDir::toNativeSeparators(path())));
        }
    }
    setCurrentLanguage(English);
}

TEST_F(SettingsFile, AProgramFolderThatCannotTakeTheFileGivesTheConfigFolder)
{
    // A folder that is not there cannot be written to.
    SettingsSetup() = {folder.filePath("gone/glimmerset"), folder.filePath("config")};
    // The program's folder does not exist, so the file is created in the config folder instead.
    ReadSettings();
    WriteLanguageSetting(Russian);
    EXPECT_EQ(Settings().fileName, folder.filePath("config/glimmerset.ini"));
    EXPECT_TRUE(QFile::exists(folder.filePath("config/glimmerset.ini")));
}

TEST_F(SettingsFile, AnInstalledProgramKeepsItsSettingsInTheConfigFolder)
{
    // bin/ beside share/applications/<id>.desktop: writable here, but an install.
    ASSERT_TRUE(QDir(folder.path()).mkpath("usr/bin"));
    ASSERT_TRUE(QDir(folder.path()).mkpath("usr/share/applications"));
    QFile entry(folder.filePath(QStringLiteral("usr/share/applications/%1.desktop").arg(QLatin1String(ApplicationId()))));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.close();
    // A writable bin folder beside the program's desktop entry still counts as an install, so the
    // settings go to the config folder.
    SettingsSetup() = {folder.filePath("usr/bin/glimmerset"), folder.filePath("config")};
    ReadSettings();
    WriteLanguageSetting(Russian);
    EXPECT_EQ(Settings().fileName, folder.filePath("config/glimmerset.ini"));
    EXPECT_FALSE(QFile::exists(folder.filePath("usr/bin/glimmerset.ini")));
}

}  // namespace
