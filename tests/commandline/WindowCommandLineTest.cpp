// The window program's command line: what the arguments ask for, when there
// is no display to open the window on, and the program itself answering
// --help, --version and wrong command lines without any display.

#include "ProgramRun.h"
#include "commandline/RenderOptions.h"
#include "commandline/WindowCommandLine.h"
#include "localisation/CommandLineTexts.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Action = WindowCommandLine::Action;

struct ParseCase {
    QStringList arguments;
    Action action;
    QString file;
    QString platform;
};

TEST(WindowCommandLine, ArgumentsTable)
{
    const ParseCase cases[] = {
        {{}, Action::Run, {}, {}},
        {{"welcome-PNG.glm"}, Action::Run, "welcome-PNG.glm", {}},
        {{"-platform", "offscreen", "a.glm"}, Action::Run, "a.glm", "offscreen"},
        {{"--platform=xcb", "-reverse", "-style", "fusion", "a.glm"}, Action::Run, "a.glm", "xcb"},
        {{"--", "-odd-name.glm"}, Action::Run, "-odd-name.glm", {}},
        {{"-"}, Action::Run, "-", {}},
        {{"a.glm", "--help"}, Action::Help, {}, {}},
        {{"-h"}, Action::Help, {}, {}},
        {{"-v"}, Action::Version, {}, {}},
        {{"--version", "a.glm", "b.glm"}, Action::Version, {}, {}},
        {{"a.glm", "b.glm"}, Action::UsageError, {}, {}},
        {{"--bogus"}, Action::UsageError, {}, {}},
        {{"-x", "a.glm"}, Action::UsageError, {}, {}},
        {{"-platform"}, Action::UsageError, {}, {}},  // its value is missing
        {{"-reverse=1"}, Action::UsageError, {}, {}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.arguments.join(QChar(u' ')).toStdString());
        const WindowCommandLine line = parseWindowCommandLine(c.arguments, English);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.file, c.file);
        EXPECT_EQ(line.platform, c.platform);
    }
}

TEST(WindowCommandLine, UsageErrorsSayWhatAndWhereToLook)
{
    const WindowCommandLine two = parseWindowCommandLine({"a.glm", "b.glm"}, English);
    EXPECT_EQ(two.text, QStringLiteral("glimmerset: one parameter file at most, 2 were given\nTry \"glimmerset --help\"."));
    const WindowCommandLine unknown = parseWindowCommandLine({"--bogus"}, Russian);
    EXPECT_EQ(unknown.text, QStringLiteral("glimmerset: неизвестный параметр «--bogus»\nПопробуйте «glimmerset --help»."));
}

struct DisplayCase {
    const char* option;
    const char* variable;
    const char* display;
    const char* wayland;
    bool missing;
};

TEST(WindowCommandLine, NoDisplayTable)
{
    const DisplayCase cases[] = {
        {"", "", "", "", true},
        {"", "", ":0", "", false},
        {"", "", "", "wayland-0", false},
        {"", "xcb", "", "", true},
        {"", "wayland;xcb", "", "", true},
        {"", "wayland-egl", "", "", true},
        {"", "offscreen", "", "", false},
        {"", "offscreen:fontengine=freetype", "", "", false},
        {"", "wayland;offscreen", "", "", false},
        {"", "vnc", "", "", false},
        {"offscreen", "xcb", "", "", false},   // the option wins over the variable
        {"xcb", "offscreen", "", "", true},
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(std::string(c.option) + "|" + c.variable + "|" + c.display + "|" + c.wayland);
        EXPECT_EQ(windowHasNoDisplay(QString::fromLatin1(c.option), QString::fromLatin1(c.variable),
                                     QString::fromLatin1(c.display), QString::fromLatin1(c.wayland)),
                  c.missing);
    }
}

// The program as a terminal runs it: no display, no platform chosen.
Outcome runProgram(const QStringList& arguments, const QString& lang = QStringLiteral("C.UTF-8"))
{
    QTemporaryDir dir;
    return runProgramIn(dir.path(), arguments, lang, 60000);
}

TEST(WindowProgram, HelpAndVersionAnswerWithoutAnyDisplay)
{
    for (const char* option : {"--help", "-h"}) {
        const Outcome help = runProgram({QString::fromLatin1(option)});
        EXPECT_EQ(help.exitCode, 0) << option;
        EXPECT_EQ(help.out, lt::WindowHelp.in(English) + QChar(u'\n')) << option;
        EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
    }
    const Outcome russian = runProgram({QStringLiteral("--help")}, QStringLiteral("ru_RU.UTF-8"));
    EXPECT_TRUE(russian.out.startsWith(QStringLiteral("Использование: glimmerset [ФАЙЛ.glm]"))) << russian.out.toStdString();
    for (const char* option : {"--version", "-v"}) {
        const Outcome version = runProgram({QString::fromLatin1(option)});
        EXPECT_EQ(version.exitCode, 0) << option;
        EXPECT_EQ(version.out, programVersionLine() + QChar(u'\n')) << option;
    }
}

TEST(WindowProgram, WrongCommandLinesAreUsageErrors)
{
    const QStringList wrong[] = {{"a.glm", "b.glm"}, {"--bogus"}, {"-x", "a.glm"}};
    for (const QStringList& arguments : wrong) {
        const Outcome outcome = runProgram(arguments);
        EXPECT_EQ(outcome.exitCode, 2) << arguments.join(QChar(u' ')).toStdString();
        EXPECT_TRUE(outcome.out.isEmpty());
        EXPECT_TRUE(outcome.err.endsWith(QStringLiteral("Try \"glimmerset --help\".\n"))) << outcome.err.toStdString();
    }
}

TEST(WindowProgram, WithoutADisplayItSaysSoInOneLine)
{
    for (const QStringList& arguments : {QStringList{}, QStringList{QStringLiteral("welcome-PNG.glm")}}) {
        const Outcome outcome = runProgram(arguments);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_EQ(outcome.err, lt::WindowNoDisplay.in(English) + QChar(u'\n'));
        EXPECT_TRUE(outcome.out.isEmpty());
    }
}

}  // namespace
