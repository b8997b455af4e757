// The window program's command line: what the arguments ask for, when there
// is no display to open the window on, and the program itself answering
// --help, --version and wrong command lines without any display, and the
// libraries each way of running the program loads.

#include "ProgramRun.h"
#include "commandline/RenderOptions.h"
#include "commandline/WindowCommandLine.h"
#include "localisation/CommandLineTexts.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Action = WindowCommandLine::Action;

// One row of the parse table: the arguments, and the action, file and platform they must give.
struct ParseCase {
    QStringList arguments;
    Action action;
    QString file;
    QString platform;
};

TEST(WindowCommandLine, ArgumentsTable)
{
    // Toolkit options such as -platform, --platform=, -reverse and -style are accepted and passed
    // over. "--" makes a dash-led word a file, and "-" alone is a file. Help or version anywhere
    // wins even over two files, while -platform without a value and -reverse with one are usage
    // errors.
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
        // The second argument picks the language of the error text; the table checks only the
        // action, file and platform.
        const WindowCommandLine line = parseWindowCommandLine(c.arguments, English);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.file, c.file);
        EXPECT_EQ(line.platform, c.platform);
    }
}

TEST(WindowCommandLine, UsageErrorsSayWhatAndWhereToLook)
{
    // An error is "glimmerset: " and the reason, then a second line pointing to --help; the
    // Russian text uses guillemets instead of quotes.
    const WindowCommandLine two = parseWindowCommandLine({"a.glm", "b.glm"}, English);
    EXPECT_EQ(two.text, QStringLiteral("glimmerset: one parameter file at most, 2 were given\nTry \"glimmerset --help\"."));
    const WindowCommandLine unknown = parseWindowCommandLine({"--bogus"}, Russian);
    EXPECT_EQ(unknown.text, QStringLiteral("glimmerset: неизвестный параметр «--bogus»\nПопробуйте «glimmerset --help»."));
}

// The platform named by the option and by the variable, then the two display values; `missing` is
// the answer expected from `windowHasNoDisplay`.
struct DisplayCase {
    const char* option;
    const char* variable;
    const char* display;
    const char* wayland;
    bool missing;
};

TEST(WindowCommandLine, NoDisplayTable)
{
    // Either display value alone is enough. Naming only display platforms (xcb, wayland, a list of
    // them, wayland-egl) without one is missing. An offscreen entry anywhere in a list, even with
    // ":" settings, or vnc, needs no display, and the option beats the variable both ways.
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
    // The temporary folder is removed when this returns, so each run starts in a fresh one;
    // "C.UTF-8" by default keeps the messages in English.
    QTemporaryDir dir;
    return runProgramIn(dir.path(), arguments, lang, 60000);
}

TEST(WindowProgram, HelpAndVersionAnswerWithoutAnyDisplay)
{
    // Both spellings print the English help plus one newline, exit 0 and write nothing to standard
    // error.
    for (const char* option : {"--help", "-h"}) {
        const Outcome help = runProgram({QString::fromLatin1(option)});
        EXPECT_EQ(help.exitCode, 0) << option;
        EXPECT_EQ(help.out, QString::fromUtf8(lt::WindowHelp.utf8(English)) + QChar(u'\n')) << option;
        EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
    }
    // The locale given to the process alone switches the help to Russian.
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
    // Each wrong line exits 2, leaves standard output empty and ends standard error with the hint
    // line.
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
    // With no display, a file name does not change the outcome: exit 1 and one English line on
    // standard error.
    for (const QStringList& arguments : {QStringList{}, QStringList{QStringLiteral("welcome-PNG.glm")}}) {
        const Outcome outcome = runProgram(arguments);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_EQ(outcome.err, lt::WindowNoDisplay.in(English) + QChar(u'\n'));
        EXPECT_TRUE(outcome.out.isEmpty());
    }
}

// The libraries and plugins the program loaded, as the dynamic loader lists
// them on standard error (LD_DEBUG=files), with the program's outcome.
struct LoadedFiles {
    Outcome outcome;
    QString loaded;
};

// Lines of standard error containing "file=" are the loader's list; the rest become the outcome's
// `err`. A run that did not exit normally counts as exit code -1.
LoadedFiles runListingLoads(const QStringList& arguments)
{
    QTemporaryDir dir;
    QProcess process;
    prepareWithoutDisplay(process, dir.path(), QStringLiteral("C.UTF-8"));
    QProcessEnvironment env = process.processEnvironment();
    env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(GLIMMERSET_EXECUTABLE), arguments);
    // EXPECT rather than ASSERT, so a run that times out still has its output checked.
    EXPECT_TRUE(process.waitForFinished(60000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QString loaded, messages;
    for (const QString& line : err.split(QChar(u'\n')))
        (line.contains(QStringLiteral("file=")) ? loaded : messages) += line + QChar(u'\n');
    return {{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
             QString::fromUtf8(process.readAllStandardOutput()), messages},
            loaded};
}

// Substrings that must be absent from every run's list below, whatever the arguments.
const char* const WindowLibraries[] = {"libQt6Widgets", "libQt6Svg", "libQt6PrintSupport", "libqrencode",
                                       "libQt6Core5Compat", "glimmerset-window"};

// Help and version, for the program and for render, are answered before the core is mapped. Usage
// errors and the missing display map the core but start no toolkit, and "--bogus" before "--help"
// is still an error. Only a real render job starts the toolkit.
TEST(WindowProgram, AnswersAndPicturesLoadNoWindowLibrary)
{
    // The launcher answers help and version with no library of the toolkit;
    // the rest goes to the core, which maps the toolkit's Core and Gui.
    const struct {
        QStringList arguments;
        int exitCode;
        bool coreLoads;
        bool toolkitStarts;
    } cases[] = {
        {{"--help"}, 0, false, false},
        {{"-h"}, 0, false, false},
        {{"--version"}, 0, false, false},
        {{"-v"}, 0, false, false},
        {{"render", "--help"}, 0, false, false},
        {{"render", "-h"}, 0, false, false},
        {{"render", "--version"}, 0, false, false},
        {{"render", "-v"}, 0, false, false},
        {{"--bogus"}, 2, true, false},
        {{}, 1, true, false},  // no display
        {{"render", "--bogus", "--help"}, 2, true, false},
        {{"render", "absent.glm"}, 1, true, true},
    };
    for (const auto& c : cases) {
        const std::string what = c.arguments.join(QChar(u' ')).toStdString();
        const LoadedFiles run = runListingLoads(c.arguments);
        EXPECT_EQ(run.outcome.exitCode, c.exitCode) << what << run.outcome.err.toStdString();
        // Without the loader's list every "is not loaded" check below would pass on an empty
        // string, so libc must show first.
        ASSERT_TRUE(run.loaded.contains(QStringLiteral("libc.so"))) << "the loader listed nothing: " << what;
        EXPECT_EQ(run.loaded.contains(QStringLiteral("glimmerset-core")), c.coreLoads) << what;
        // Any toolkit library appears exactly when the core does, so the launcher maps none of its
        // own.
        EXPECT_EQ(run.loaded.contains(QStringLiteral("libQt6")), c.coreLoads) << what;
        if (c.coreLoads) {
            EXPECT_TRUE(run.loaded.contains(QStringLiteral("libQt6Core"))) << what;
        }
        for (const char* library : WindowLibraries)
            EXPECT_FALSE(run.loaded.contains(QLatin1String(library))) << what << " loaded " << library;
        // A platform plugin is what the toolkit's start loads first.
        EXPECT_EQ(run.loaded.contains(QStringLiteral("platforms/libq")), c.toolkitStarts) << what;
    }
}

// The window itself loads its module and keeps running; the test ends it.
TEST(WindowProgram, TheWindowStartsFromItsModule)
{
    QTemporaryDir dir;
    QProcess process;
    prepareWithoutDisplay(process, dir.path(), QStringLiteral("C.UTF-8"));
    QProcessEnvironment env = process.processEnvironment();
    env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    // The offscreen platform lets the window start with no display, and HOME points the program at
    // the temporary folder.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), dir.path());
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(GLIMMERSET_EXECUTABLE), {});
    ASSERT_TRUE(process.waitForStarted());
    QString err;
    // Until the module and the widgets are in, or the program ended.
    for (int i = 0; i < 600 && !err.contains(QStringLiteral("libQt6Widgets")); ++i) {
        if (process.waitForFinished(50))
            break;
        err += QString::fromUtf8(process.readAllStandardError());
    }
    // A module that does not fit would end the program at once, with a message.
    EXPECT_FALSE(process.waitForFinished(2000)) << err.toStdString();
    err += QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("glimmerset-window.so"))) << err.toStdString();
    EXPECT_FALSE(err.contains(QStringLiteral("cannot start"))) << err.toStdString();
    // Killed and waited on before the QProcess is destroyed, so the child does not outlive the
    // test.
    process.kill();
    process.waitForFinished();
}

}  // namespace
