// The launcher: the help it writes without the toolkit is the toolkit
// parser's help to the byte, it answers exactly the lines the full program
// answers with help or version and hands every other line over, and the
// program prints the same for every line whichever of the two answers.

#include "ProgramRun.h"
#include "app/PrivateParts.h"
#include "commandline/HelpLayout.h"
#include "commandline/MessageLanguage.h"
#include "commandline/RenderOptionTable.h"
#include "commandline/RenderOptions.h"
#include "commandline/WindowCommandLine.h"
#include "launcher/ClearAnswers.h"
#include "launcher/UsableCores.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The text after the first line: the parser names the running program in its usage line.
QString withoutUsageLine(const QString& help) { return help.mid(help.indexOf(QChar(u'\n'))); }

struct LayoutOption {
    QStringList names;
    QString valueName;
    QString description;
};

// The same options through the parser and through the launcher's formatter.
void expectParserLayout(const std::vector<LayoutOption>& options, const QString& description,
                        const std::vector<std::pair<QString, QString>>& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    std::vector<HelpEntry> entries;
    for (const LayoutOption& option : options) {
        parser.addOption(QCommandLineOption(option.names, option.description, option.valueName));
        std::vector<std::string> names;
        for (const QString& name : option.names)
            names.push_back(name.toStdString());
        entries.push_back({helpOptionNames(std::vector<std::string_view>(names.begin(), names.end()),
                                           option.valueName.toStdString()),
                           option.description.toStdString()});
    }
    std::vector<HelpEntry> argumentEntries;
    for (const auto& [name, text] : arguments) {
        parser.addPositionalArgument(name, text);
        argumentEntries.push_back({name.toStdString(), text.toStdString()});
    }
    const std::string ours = helpInParserLayout("Usage: x", description.toStdString(), entries, argumentEntries);
    EXPECT_EQ(withoutUsageLine(QString::fromStdString(ours)).toStdString(),
              withoutUsageLine(parser.helpText()).toStdString());
}

TEST(HelpLayout, IsTheParsersLayout)
{
    const QString width79 = QStringLiteral("word ").repeated(15) + QStringLiteral("abcd");  // 79 characters
    // Short names, words that just fit or just do not, a word longer than a
    // line, the description's own line breaks, spaces after a break.
    expectParserLayout({{{"a", "all"}, {}, QStringLiteral("Short.")},
                        {{"b"}, QStringLiteral("N"), width79},
                        {{"long-name-only"}, QStringLiteral("VALUE"), QStringLiteral("x").repeated(120)},
                        {{"c", "lines"}, {}, QStringLiteral("First line\nsecond line\n\nafter an empty one")},
                        {{"d"}, {}, QStringLiteral("Ends with spaces   ") + width79 + QStringLiteral("  two  spaces")},
                        {{"e"}, {}, {}}},
                       QStringLiteral("A description\non two lines."), {{QStringLiteral("FILE"), QStringLiteral("Files.")}});
    // Names wider than the column of 50: they go on in the lines below.
    expectParserLayout({{{"q", QStringLiteral("n").repeated(60)}, QStringLiteral("VALUE"), width79},
                        {{QStringLiteral("m").repeated(120)}, {}, QStringLiteral("Short.")},
                        {{"r"}, {}, width79 + width79}},
                       {}, {{QStringLiteral("ARGUMENT"), width79}});
    // No arguments; no description; a one-letter option only.
    expectParserLayout({{{"z"}, {}, QStringLiteral("Only.")}}, {}, {});
}

TEST(HelpLayout, RenderHelpIsTheParsersHelp)
{
    for (int cores : {1, 2, 64}) {
        const RenderCommandLine line = parseRenderCommandLine({QStringLiteral("--help")}, cores);
        ASSERT_EQ(line.action, RenderCommandLine::Action::Help);
        EXPECT_EQ(renderHelpText(cores), line.text.toStdString()) << cores;
    }
    // The help names the default of --jobs and the largest --scale.
    EXPECT_NE(renderHelpText(7).find("(default: 7, the number of\n"), std::string::npos);
    EXPECT_NE(renderHelpText(7).find("(2 to 4)"), std::string::npos);
}

TEST(Launcher, CountsCoresAsTheToolkit)
{
    EXPECT_EQ(usableCores(), QThread::idealThreadCount());
}

// What the full program prints on standard output for a line that asks for
// help or version, and its status (2: a usage error, -1: it would start).
struct FullAnswer {
    std::string out;
    int status = -1;
};

FullAnswer fullProgramAnswer(const QStringList& arguments, LanguageIndex messages, int cores)
{
    if (!arguments.isEmpty() && arguments.constFirst() == QStringLiteral("render")) {
        const RenderCommandLine line = parseRenderCommandLine(arguments.mid(1), cores);
        switch (line.action) {
        case RenderCommandLine::Action::Help:
        case RenderCommandLine::Action::Version: return {line.text.toStdString() + "\n", 0};
        case RenderCommandLine::Action::UsageError: return {{}, 2};
        case RenderCommandLine::Action::Render: return {};
        }
    }
    const WindowCommandLine line = parseWindowCommandLine(arguments, messages);
    switch (line.action) {
    case WindowCommandLine::Action::Help:
    case WindowCommandLine::Action::Version: return {line.text.toStdString() + "\n", 0};
    case WindowCommandLine::Action::UsageError: return {{}, 2};
    case WindowCommandLine::Action::Run: break;
    }
    return {};
}

struct LineCase {
    QStringList arguments;
    bool launcherAnswers;
};

// Lines that ask for help or version, plainly or not, and lines near them.
const LineCase Lines[] = {
    {{"--help"}, true},
    {{"-h"}, true},
    {{"--version"}, true},
    {{"-v"}, true},
    {{"--help", "extra.glm"}, true},
    {{"a.glm", "b.glm", "-v"}, true},
    {{"-", "--help"}, true},
    {{"-style", "fusion", "--help"}, false},  // the toolkit's option: the full program reads it
    {{"--", "--help"}, false},                // a file named "--help"
    {{"--bogus", "--help"}, false},
    {{"--help-all"}, false},
    {{"render", "--help"}, true},
    {{"render", "-h"}, true},
    {{"render", "--version"}, true},
    {{"render", "-v"}, true},
    {{"render", "x.glm", "--version"}, true},
    {{"render", "--version", "--help"}, true},
    {{"render", "-t", "--help", "--version", "x.glm"}, true},  // draws the text "--help"
    {{"render", "--text=--help", "-v"}, true},
    {{"render", "-q", "-j", "3", "--transparent", "--help"}, true},
    {{"render", "-o", "-", "--help"}, true},
    {{"render", "-t", "--help", "x.glm"}, false},  // a picture to draw
    {{"render", "--bogus", "--help"}, false},        // a usage error
    {{"render", "--help", "--bogus"}, false},
    {{"render", "--quiet=yes", "--help"}, false},
    {{"render", "--help", "-t"}, false},  // -t without its value
    {{"render", "-qh"}, false},           // letters together
    {{"render", "--h"}, false},
    {{"render", "--help-all"}, false},
    {{"render", "--", "--help"}, false},
    {{"render"}, false},
};

std::vector<std::string> argvOf(const QStringList& arguments)
{
    std::vector<std::string> strings{"glimmerset"};
    for (const QString& argument : arguments)
        strings.push_back(argument.toStdString());
    return strings;
}

TEST(Launcher, AnswersClearLinesAsTheFullProgram)
{
    const int cores = QThread::idealThreadCount();
    for (LanguageIndex messages : {English, Russian}) {
        for (const LineCase& c : Lines) {
            const std::string what = c.arguments.join(QChar(u' ')).toStdString();
            const std::vector<std::string> strings = argvOf(c.arguments);
            std::vector<const char*> argv;
            for (const std::string& s : strings)
                argv.push_back(s.c_str());
            const std::optional<std::string> answer = clearAnswer(int(argv.size()), argv.data(), messages, cores);
            EXPECT_EQ(answer.has_value(), c.launcherAnswers) << what;
            if (answer) {
                const FullAnswer full = fullProgramAnswer(c.arguments, messages, cores);
                EXPECT_EQ(full.status, 0) << what;
                EXPECT_EQ(*answer, full.out) << what;
            }
        }
    }
}

TEST(Launcher, TheProgramPrintsWhatTheFullProgramWould)
{
    const int cores = QThread::idealThreadCount();
    QTemporaryDir folder;
    for (const auto& [lang, messages] : {std::pair{"C.UTF-8", English}, std::pair{"ru_RU.UTF-8", Russian}}) {
        for (const LineCase& c : Lines) {
            const FullAnswer full = fullProgramAnswer(c.arguments, messages, cores);
            if (full.status == -1)
                continue;  // a window or a picture: not an answer
            const std::string what = std::string(lang) + ": " + c.arguments.join(QChar(u' ')).toStdString();
            const Outcome run = runProgramIn(folder.path(), c.arguments, QString::fromLatin1(lang), 60000);
            EXPECT_EQ(run.exitCode, full.status) << what << run.err.toStdString();
            EXPECT_EQ(run.out.toStdString(), full.out) << what;
        }
    }
}

// A launcher without its core still answers what it answers itself, and for
// the rest says in one line what is missing.
TEST(Launcher, WithoutItsCoreSaysSo)
{
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("glimmerset"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(GLIMMERSET_EXECUTABLE), program));
    const auto run = [&](const QStringList& arguments) {
        QProcess process;
        prepareWithoutDisplay(process, folder.path(), QStringLiteral("C.UTF-8"));
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return Outcome{process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                       QString::fromUtf8(process.readAllStandardError())};
    };
    EXPECT_EQ(run({QStringLiteral("--version")}).exitCode, 0);
    const Outcome render = run({QStringLiteral("render"), QStringLiteral("x.glm")});
    EXPECT_EQ(render.exitCode, 1);
    EXPECT_TRUE(render.out.isEmpty());
    // Named at the place an installed program has it.
    const std::string expected = privatePartPaths(QDir(folder.path()).canonicalPath().toStdString(), CoreFileName).front();
    EXPECT_EQ(render.err.toStdString(), "glimmerset: cannot start: " + expected + ": not found\n");
}

}  // namespace
