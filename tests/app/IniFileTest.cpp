// The INI file: keys found as the desktop's routines find them, and every
// change touching only the named key's line.

#include "app/IniFile.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// expected is nullopt when the key is not found; an empty QByteArray means the key is there with
// an empty value (see EmptyValue).
struct ReadCase {
    const char* name;
    QByteArray file;
    std::optional<QByteArray> expected;
};

class IniRead : public ::testing::TestWithParam<ReadCase> {};

// Each file is read twice, once whole and once by sectionFrom from a device; both reads must give
// the expected value.
TEST_P(IniRead, FindsTheLanguageKey)
{
    const ReadCase& c = GetParam();
    EXPECT_EQ(IniFile(c.file).value("Parameters", "Language"), c.expected);
    // Only the section, read a block at a time: the same answer.
    QBuffer device;
    device.setData(c.file);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    EXPECT_EQ(IniFile::sectionFrom(device, "Parameters").value("Parameters", "Language"), c.expected);
}

// A comment line that puts the given text of the following lines across the
// end of the first 64 KiB block.
QByteArray acrossBlockEnd(const QByteArray& before, const QByteArray& lines)
{
    // The prefix is 1 + (65533 − n) + 2 = 65536 − n bytes, where n is the size of before. So the
    // first n bytes of lines end the first block; for "[Para", n is 5, giving a 65531-byte prefix.
    return ';' + QByteArray(64 * 1024 - 3 - before.size(), 'x') + "\r\n" + lines;
}

// Besides line ends and blanks, the cases pin the precedence rules: the first of two keys wins,
// and only the first section of a name is searched (SecondSectionOfTheName).
INSTANTIATE_TEST_SUITE_P(
    Cases, IniRead,
    ::testing::Values(
        ReadCase{"CrLf", "[Parameters]\r\nLanguage=1\r\n", "1"},
        ReadCase{"LfOnly", "[Parameters]\nLanguage=1\n", "1"},
        ReadCase{"CrOnly", "[Parameters]\rLanguage=1\r", "1"},
        ReadCase{"NoLineEndAtAll", "[Parameters]\r\nLanguage=1", "1"},
        ReadCase{"NamesWithoutCaseAndBlanks", "  [ parameters ]\r\n  LANGUAGE  =  7  \r\n", "7"},
        ReadCase{"QuotedValue", "[Parameters]\r\nLanguage=\"1\"\r\n", "1"},
        ReadCase{"FirstOfTwoKeys", "[Parameters]\r\nLanguage=0\r\nLanguage=1\r\n", "0"},
        ReadCase{"OtherSectionOnly", "[Other]\r\nLanguage=1\r\n", std::nullopt},
        ReadCase{"KeyBeforeAnySection", "Language=1\r\n[Parameters]\r\n", std::nullopt},
        ReadCase{"KeyInTheFollowingSection", "[Parameters]\r\nX=1\r\n[Other]\r\nLanguage=1\r\n", std::nullopt},
        ReadCase{"CommentedOut", "[Parameters]\r\n;Language=1\r\n", std::nullopt},
        ReadCase{"EmptyFile", "", std::nullopt},
        ReadCase{"BinaryJunk", QByteArray("\x00\xff[\x01]\x00=\xfe\r\x89PNG", 13), std::nullopt},
        ReadCase{"EmptyValue", "[Parameters]\r\nLanguage=\r\n", ""},
        ReadCase{"SecondSectionOfTheName", "[Parameters]\r\nX=1\r\n[Other]\r\n[Parameters]\r\nLanguage=1\r\n", std::nullopt},
        ReadCase{"HeaderAcrossABlockEnd", acrossBlockEnd("[Para", "[Parameters]\r\nLanguage=1\r\n"), "1"},
        ReadCase{"CrLfAcrossABlockEnd", acrossBlockEnd("[Parameters]\r", "[Parameters]\r\nLanguage=1\r\n"), "1"},
        ReadCase{"CrAcrossABlockEnd", acrossBlockEnd("[Parameters]\r", "[Parameters]\rLanguage=1\r"), "1"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

struct EditCase {
    const char* name;
    QByteArray before;
    QByteArray after;
};

class IniSet : public ::testing::TestWithParam<EditCase> {};

// After the edit, the bytes must equal the expected file and reading the key must give "1".
TEST_P(IniSet, ChangesOnlyTheNamedKey)
{
    IniFile ini(GetParam().before);
    ini.setValue("Parameters", "Language", "1");
    EXPECT_EQ(ini.bytes(), GetParam().after);
    EXPECT_EQ(ini.value("Parameters", "Language"), QByteArray("1"));
}

// New lines take the file's own line end: CRLF for an empty file, LF or CR after a file of that
// kind. A file without a final line end first gets one. A replaced line keeps its key's case but
// loses the blanks around "=".
INSTANTIATE_TEST_SUITE_P(
    Cases, IniSet,
    ::testing::Values(
        EditCase{"NewFile", "", "[Parameters]\r\nLanguage=1\r\n"},
        EditCase{"ReplacesInPlace", "; mine\r\n[Parameters]\r\nlanguage = 0\r\nParameters=AB\r\n\r\n[Other]\r\nk=v\r\n",
                 "; mine\r\n[Parameters]\r\nlanguage=1\r\nParameters=AB\r\n\r\n[Other]\r\nk=v\r\n"},
        EditCase{"AddsAtTheSectionsEndBeforeItsBlankLines", "[Parameters]\nParameters=AB\n\n[Other]\nk=v\n",
                 "[Parameters]\nParameters=AB\nLanguage=1\n\n[Other]\nk=v\n"},
        EditCase{"AddsTheSectionAfterOthers", "[Other]\rk=v", "[Other]\rk=v\r[Parameters]\rLanguage=1\r"},
        EditCase{"KeepsJunkByteForByte", QByteArray("\x00\xff\x01junk\n\x80", 9),
                 QByteArray("\x00\xff\x01junk\n\x80\n[Parameters]\nLanguage=1\n", 34)},
        EditCase{"MixedLineEndsStay", "a\r\nb\nc\r[Parameters]\r\nLanguage=0\n",
                 "a\r\nb\nc\r[Parameters]\r\nLanguage=1\n"}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// Section and key names are matched without regard to case; false when the key is gone already or
// exists only in another section.
TEST(IniRemove, TakesOutTheKeysLineOnly)
{
    const QByteArray before = "; comment\r\n[Parameters]\r\nParameters=320064000000000058022003\r\nLanguage=1\r\n[X]\r\ny=2";
    IniFile ini(before);
    EXPECT_TRUE(ini.removeKey("parameters", "PARAMETERS"));
    EXPECT_EQ(ini.bytes(), QByteArray("; comment\r\n[Parameters]\r\nLanguage=1\r\n[X]\r\ny=2"));
    EXPECT_FALSE(ini.removeKey("Parameters", "Parameters"));
    EXPECT_FALSE(IniFile("[X]\r\nParameters=1\r\n").removeKey("Parameters", "Parameters"));
}

TEST(IniBytes, UnchangedFileGivesItsOwnBytes)
{
    // Even 1 MiB of non-text bytes is returned unchanged when nothing has been edited.
    for (const QByteArray& file : {QByteArray("a\r\n\r\nb"), QByteArray("\r\r\n\n"), QByteArray(1 << 20, '\xA5')})
        EXPECT_EQ(IniFile(file).bytes(), file);
}

}  // namespace
