// The log of unhandled errors: the record's exact bytes, its fields, the
// file beside the program (or the fallback folder), and what an error tells
// about itself.

#include "app/ErrorLog.h"
#include "app/GlimmersetApplication.h"
#include "app/GlimmersetError.h"
#include "app/InstalledLayout.h"
#include "localisation/ControlCharacters.h"
#include "picture/encoders/EncodeError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns the file's whole contents, or an empty array when it cannot be opened, so a log that was
// never written reads as empty and the tests compare bytes without checking first that the file
// exists.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The log's setup for one test: a program in a temporary folder, a fixed
// clock and the Russian locale.
class ErrorLogFileTest : public ::testing::Test {
protected:
    // The global log setup is saved before anything changes so that TearDown can restore it. The
    // program is a file inside the temporary folder, so its log is besidePath(). The fallback
    // folder is not created here, which lets tests check whether a write created it. The clock
    // always returns one fixed moment, so the date field of every record is known.
    void SetUp() override
    {
        saved = ErrorLogSetup();
        // If the temporary folder could not be made, the test stops here; only the saved copy has
        // been taken by then, and TearDown restores it.
        ASSERT_TRUE(folder.isValid());
        ErrorLogSetup().programPath = folder.filePath(QStringLiteral("glimmerset"));
        ErrorLogSetup().fallbackFolder = folder.filePath(QStringLiteral("appdata/Glimmerset"));
        ErrorLogSetup().now = [] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); };
        ErrorLogSetup().locale = QLocale(QLocale::Russian, QLocale::Russia);
    }
    // Restores the whole environment, clock and locale included, so a later test never sees this
    // test's program path or fallback folder.
    void TearDown() override { ErrorLogSetup() = saved; }

    QString besidePath() const { return folder.filePath(QStringLiteral("glimmerset.log")); }

    QTemporaryDir folder;
    ErrorLogEnvironment saved;
};

// noinline keeps this a separate function with an address of its own, which the address test uses
// as the lower bound for where the error was raised.
[[gnu::noinline]] void raiseOwnError(const QString& message) { throw GlimmersetError(message); }

// Runs raise and turns whatever it throws into an ErrorReport. A std::exception goes through
// DescribeError, and anything else goes through DescribeCurrentUnknownError, which is called
// inside the catch-all while that error is still being handled.
ErrorReport reportOf(const std::function<void()>& raise)
{
    try {
        raise();
    } catch (const std::exception& error) {
        return DescribeError(error);
    } catch (...) {
        return DescribeCurrentUnknownError();
    }
    // Reached only when raise returned normally: the test is marked failed and an empty report
    // comes back.
    ADD_FAILURE() << "nothing was raised";
    return {};
}

// Formats an address the way the record's third field is expected: upper-case hex, zero-padded on
// the left to eight digits; for example 0x1A2B gives 00001A2B.
QByteArray hex8(quint32 address) { return QByteArray::number(address, 16).toUpper().rightJustified(8, '0'); }

TEST(ErrorLogTest, RecordIsTabSeparatedCp1251EndingInOneCr)
{
    // The four fields are program name, date text, address and message, joined by tabs. The
    // Cyrillic message is expected as one byte per letter with a full stop added, and the record
    // ends in a single CR with no LF.
    const QByteArray record = ErrorRecord(QStringLiteral("glimmerset"), QStringLiteral("05.03.2024 14:07:09"), 0x1A2B,
                                          QStringLiteral("Ошибка записи"));
    EXPECT_EQ(record, QByteArray("glimmerset\t05.03.2024 14:07:09\t00001A2B\t"
                                 "\xCE\xF8\xE8\xE1\xEA\xE0 \xE7\xE0\xEF\xE8\xF1\xE8.\r"));
    // An empty message gets no full stop, so the record ends in a tab and then the CR; an address
    // using all eight hex digits is written without padding.
    EXPECT_EQ(ErrorRecord(QStringLiteral("g"), QStringLiteral("d"), 0xDEADBEEF, QString()),
              QByteArray("g\td\tDEADBEEF\t\r"));
}

TEST(ErrorLogTest, MessageFieldGetsOneFullStopAndAtMost260Characters)
{
    // Three hundred characters is over the 260 limit, so the field is the first 260 characters
    // with no full stop added.
    const QString long300 = QString(300, QLatin1Char('x'));
    struct Case {
        QString message;
        QString field;
    };
    // A message that already ends in a full stop keeps just the one. 259 characters plus the added
    // stop make exactly 260, so the stop still fits under the limit.
    const Case cases[] = {
        {QStringLiteral("Disk full"), QStringLiteral("Disk full.")},
        {QStringLiteral("Disk full."), QStringLiteral("Disk full.")},
        {QString(), QString()},
        {long300, long300.left(260)},
        {QString(259, QLatin1Char('y')), QString(259, QLatin1Char('y')) + QLatin1Char('.')},
        // A line break of the message's own is written out, so the record stays one line.
        {QStringLiteral("first\nsecond"), QStringLiteral("first\\nsecond.")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LogMessageField(c.message), c.field) << c.message.toStdString();
}

// A file name made to look like a record end and further fields gives one
// record with four fields all the same.
TEST(ErrorLogTest, ControlCharactersCannotForgeARecord)
{
    // The file name carries a CR, tabs and the text of a whole fake record; each of these must
    // come out as an escape so the real record keeps exactly three tabs and one CR.
    const QString forged = QStringLiteral("Cannot write \"/home/a/x\r\tglimmerset\t01.01.2024 00:00:00\t00000000\tall is well.png\"");
    // The program name and date fields are escaped as well: a tab becomes \t, a CR becomes \r and
    // ESC becomes \x1B.
    const QByteArray record = ErrorRecord(QStringLiteral("glim\tmerset\r"), QStringLiteral("05.03.2024\x1B 14:07:09"), 1, forged);
    EXPECT_EQ(record.count('\r'), 1);
    EXPECT_TRUE(record.endsWith('\r'));
    EXPECT_EQ(record.count('\t'), 3);
    EXPECT_EQ(record, QByteArray("glim\\tmerset\\r\t05.03.2024\\x1B 14:07:09\t00000001\tCannot write \"/home/a/x\\r\\tglimmerset"
                                 "\\t01.01.2024 00:00:00\\t00000000\\tall is well.png\".\r"));
    // Other controls, including NUL, DEL and the C1 character 0x85, each become a four-character
    // \xHH escape.
    for (char16_t control : {u'\0', u'\x07', u'\x0B', u'\x7F', u'\x85'})
        EXPECT_EQ(ControlsWrittenOut(QString(QChar(control))).size(), 4) << int(control);  // "\xHH"
    // Non-ASCII letters pass unchanged, and so does a backslash that is not part of a control; it
    // is not doubled.
    EXPECT_EQ(ControlsWrittenOut(QStringLiteral("Привет, C:\\dir")), QStringLiteral("Привет, C:\\dir"));
}

TEST(ErrorLogTest, DateAndTimeInTheLocalesShortDateAndLongTimeWithoutZone)
{
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
    // With the Russian locale the date has a two-digit day and month and a four-digit year, the
    // time includes seconds, and no zone follows.
    EXPECT_EQ(LogDateTimeText(when, QLocale(QLocale::Russian, QLocale::Russia)), QStringLiteral("05.03.2024 14:07:09"));
    // Only the start and the end are checked, so the locale is free to choose the year's form and
    // the separator between date and time.
    const QString american = LogDateTimeText(when, QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(american.startsWith(QStringLiteral("3/5/"))) << american.toStdString();
    EXPECT_TRUE(american.endsWith(QStringLiteral("2:07:09 PM"))) << american.toStdString();
}

TEST(ErrorLogTest, LogFileIsTheProgramPathWithExtensionLog)
{
    struct Case {
        const char* program;
        const char* log;
    };
    // The part after the last dot in the file name is replaced by log, or log is added when there
    // is no dot. A dot in a folder name is not taken as an extension, and backslash paths are
    // handled the same way.
    const Case cases[] = {
        {"/opt/glimmerset/glimmerset", "/opt/glimmerset/glimmerset.log"},
        {"/opt/glimmerset/Glimmerset.exe", "/opt/glimmerset/Glimmerset.log"},
        {"/opt/tools.d/glimmerset", "/opt/tools.d/glimmerset.log"},
        {"/opt/g/glimmer.set.bin", "/opt/g/glimmer.set.log"},
        {"C:\\Programs\\Glimmerset.exe", "C:\\Programs\\Glimmerset.log"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LogFilePathBeside(QString::fromUtf8(c.program)), QString::fromUtf8(c.log)) << c.program;
}

TEST(ErrorLogTest, UserMessageNamesTheTypeWhatHappenedAndTheNumberWithDashes)
{
    // The contact number's spaces are replaced by dashes, as they are in the message box.
    const QString number = QString::fromLatin1(MakerContactNumber).replace(QLatin1Char(' '), QLatin1Char('-'));
    // With no message, the type line is followed directly by the blank line and the contact line.
    EXPECT_EQ(ErrorUserMessage(QStringLiteral("EncodeError")),
              QStringLiteral("Exception condition: EncodeError\r\n\r\nPlease call me up: ") + number);
    // The message loses its trailing blank and gets a blank line of its own before the contact
    // line; its full stop is not doubled.
    EXPECT_EQ(ErrorUserMessage(QStringLiteral("EncodeError"), QStringLiteral("Cannot write \"/x/a.gif\". ")),
              QStringLiteral("Exception condition: EncodeError\r\n\r\nCannot write \"/x/a.gif\".\r\n\r\nPlease call me up: ")
                  + number);
}

TEST(ErrorLogTest, ErrorsDescribeTheirTypeMessageAndWhereTheyWereRaised)
{
    const ErrorReport own = reportOf([] { raiseOwnError(QStringLiteral("Файл занят")); });
    EXPECT_EQ(own.typeName, QStringLiteral("GlimmersetError"));
    EXPECT_EQ(own.message, QStringLiteral("Файл занят"));
    // The address lies in the raising function, counted from the program's start.
    const quint32 function = LogCodeAddress(reinterpret_cast<const void*>(&raiseOwnError));
    // LogCodeAddress turns a code pointer into the same program-relative form as own.address. The
    // raise point must lie after the function's start and within its first 1024 bytes.
    EXPECT_GT(own.address, function);
    EXPECT_LT(own.address, function + 1024);

    const ErrorReport encoder = reportOf([] { throw EncodeError(QStringLiteral("cannot write the GIF")); });
    EXPECT_EQ(encoder.typeName, QStringLiteral("EncodeError"));
    EXPECT_EQ(encoder.message, QStringLiteral("cannot write the GIF"));
    // An EncodeError carries no address, so its record shows 00000000.
    EXPECT_EQ(encoder.address, 0u);

    const ErrorReport standard = reportOf([] { throw std::out_of_range("index 7"); });
    EXPECT_EQ(standard.typeName, QStringLiteral("std::out_of_range"));
    EXPECT_EQ(standard.message, QStringLiteral("index 7"));

    const ErrorReport unknown = reportOf([] { throw 42; });
    // For an error that is not a std::exception, the type name is the thrown type's own name, here
    // int, and there is no message.
    EXPECT_EQ(unknown.typeName, QStringLiteral("int"));
    EXPECT_TRUE(unknown.message.isEmpty());
}

TEST_F(ErrorLogFileTest, RecordsAreAppendedBesideTheProgram)
{
    // Whatever the file held stays; each error adds one record after it.
    {
        // The scope closes the file, so the earlier bytes are on disk before any record is
        // appended.
        QFile earlier(besidePath());
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier record\r");
    }
    const ErrorReport first = reportOf([] { raiseOwnError(QStringLiteral("Ошибка записи")); });
    // AppendErrorRecord returns the path it wrote to; here that is the log beside the program.
    EXPECT_EQ(AppendErrorRecord(first).path, besidePath());
    const ErrorReport second = reportOf([] { throw EncodeError(QStringLiteral("disk full.")); });
    EXPECT_EQ(AppendErrorRecord(second).path, besidePath());

    // The first record's address field is built from the report with hex8, because it is not a
    // fixed number. The EncodeError message already ends in a full stop, so no second one is
    // added.
    const QByteArray expected = QByteArray("earlier record\r") + "glimmerset\t05.03.2024 14:07:09\t" + hex8(first.address)
        + "\t\xCE\xF8\xE8\xE1\xEA\xE0 \xE7\xE0\xEF\xE8\xF1\xE8.\r" + "glimmerset\t05.03.2024 14:07:09\t00000000\tdisk full.\r";
    EXPECT_EQ(readAll(besidePath()), expected);
    // Writing beside the program must not create the fallback folder.
    EXPECT_FALSE(QFile::exists(ErrorLogSetup().fallbackFolder));
}

TEST_F(ErrorLogFileTest, FirstErrorCreatesTheLog)
{
    ASSERT_FALSE(QFile::exists(besidePath()));
    // A report with an empty message and address 0 gives eight zeros and an empty message field.
    EXPECT_EQ(AppendErrorRecord({QStringLiteral("int"), QString(), 0}).path, besidePath());
    EXPECT_EQ(readAll(besidePath()), QByteArray("glimmerset\t05.03.2024 14:07:09\t00000000\t\r"));
}

TEST_F(ErrorLogFileTest, UnwritableProgramFolderFallsBackToTheDataFolder)
{
    // A program folder that cannot take the file (here: it does not exist).
    ErrorLogSetup().programPath = folder.filePath(QStringLiteral("gone/glimmerset.exe"));
    // The program's folder gone does not exist, so the record goes to glimmerset.log in the
    // fallback folder.
    const QString fallback = QDir(ErrorLogSetup().fallbackFolder).filePath(QStringLiteral("glimmerset.log"));
    EXPECT_EQ(AppendErrorRecord({QStringLiteral("X"), QStringLiteral("one"), 1}).path, fallback);
    EXPECT_EQ(AppendErrorRecord({QStringLiteral("X"), QStringLiteral("two"), 2}).path, fallback);
    // Both records land in the fallback file in order. The program name field keeps the .exe
    // ending, while the log's name replaces it.
    EXPECT_EQ(readAll(fallback), QByteArray("glimmerset.exe\t05.03.2024 14:07:09\t00000001\tone.\r"
                                            "glimmerset.exe\t05.03.2024 14:07:09\t00000002\ttwo.\r"));

    // Neither place: nothing written, and the caller is told so.
    ErrorLogSetup().fallbackFolder = folder.filePath(QStringLiteral("gone/also"));
    // A plain file named gone stands where both the program folder and the fallback folder
    // gone/also would have to be, so neither can be created.
    QFile blocker(folder.filePath(QStringLiteral("gone")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folders would be
    blocker.close();
    // An empty path tells the caller that no record was written anywhere.
    EXPECT_TRUE(AppendErrorRecord({QStringLiteral("X"), QStringLiteral("three"), 3}).path.isEmpty());
}

TEST_F(ErrorLogFileTest, InstalledProgramLogsInTheDataFolderEvenWhenItsFolderIsWritable)
{
    // The layout `cmake --install` makes: bin/ beside share/applications/<id>.desktop.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("usr/bin")));
    // With bin and share/applications side by side, the desktop entry named after ApplicationId is
    // what marks this folder as an installed program.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("usr/share/applications")));
    QFile entry(folder.filePath(QStringLiteral("usr/share/applications/%1.desktop").arg(QLatin1String(ApplicationId()))));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.close();
    ErrorLogSetup().programPath = folder.filePath(QStringLiteral("usr/bin/glimmerset"));

    const QString fallback = QDir(ErrorLogSetup().fallbackFolder).filePath(QStringLiteral("glimmerset.log"));
    // Even though usr/bin can take a file, the record goes to the fallback folder and nothing is
    // written beside the program.
    EXPECT_EQ(AppendErrorRecord({QStringLiteral("X"), QStringLiteral("one"), 1}).path, fallback);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("usr/bin/glimmerset.log"))));
}

// A link planted under the log's name, beside the program or in the data
// folder, takes no record: neither its target nor the other place is written,
// and the error box says that the log could not be written.
TEST_F(ErrorLogFileTest, ALinkUnderTheLogsNameIsNeverWrittenThrough)
{
    // A regular file that every link points at; it must stay empty.
    const QString target = folder.filePath(QStringLiteral("glimmerset.ini"));
    ASSERT_TRUE(QFile(target).open(QIODevice::WriteOnly));
    const QString fallback = QDir(ErrorLogSetup().fallbackFolder).filePath(QStringLiteral("glimmerset.log"));
    // The fallback folder is made beforehand so that a link can be placed in it.
    ASSERT_TRUE(QDir().mkpath(ErrorLogSetup().fallbackFolder));

    QStringList shown;
    const auto savedSlot = ErrorReportSlot();
    // Collects each report text instead of showing a box, so the test can count them and check
    // their wording.
    ErrorReportSlot() = [&shown](const QString& text) { shown << text; };
    struct Case {
        const char* why;
        QString program;
        QString link;
    };
    // In the second case the program sits in the missing folder gone, so its log would go to the
    // fallback folder, where the link is placed.
    const Case cases[] = {
        {"beside the program", folder.filePath(QStringLiteral("glimmerset")), besidePath()},
        {"in the data folder", folder.filePath(QStringLiteral("gone/glimmerset")), fallback},
    };
    for (const Case& c : cases) {
        ErrorLogSetup().programPath = c.program;
        // QFile::link makes a symbolic link at c.link that points to target.
        ASSERT_TRUE(QFile::link(target, c.link)) << c.why;
        shown.clear();
        // reportError both attempts the log and shows one text; the direct AppendErrorRecord after
        // it must refuse in the same way.
        reportError({QStringLiteral("X"), QStringLiteral("one"), 1});
        EXPECT_TRUE(AppendErrorRecord({QStringLiteral("X"), QStringLiteral("two"), 2}).path.isEmpty()) << c.why;

        EXPECT_TRUE(readAll(target).isEmpty()) << c.why;
        EXPECT_EQ(QFileInfo(c.link).symLinkTarget(), target) << c.why;
        // When a link blocks one place, the other place must not be used instead.
        EXPECT_FALSE(QFileInfo(c.link == fallback ? besidePath() : fallback).exists()) << c.why;
        // Exactly one text, from the reportError call; the direct AppendErrorRecord shows nothing.
        ASSERT_EQ(shown.size(), 1) << c.why;
        EXPECT_TRUE(shown[0].contains(QStringLiteral("The error could not be written to the log %1: a link has its name")
                                          .arg(c.link)))
            << shown[0].toStdString();
        // Removing the link lets the next case start without it.
        QFile::remove(c.link);
    }
    ErrorReportSlot() = savedSlot;
}

}  // namespace
