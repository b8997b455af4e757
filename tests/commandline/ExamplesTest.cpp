// The examples in examples/ for running the render command on many machines
// (GNU parallel, a Kubernetes Indexed Job, a Slurm array): they parse, they
// use only options the command has, and the ones that run on one machine run.

#include "ProgramRun.h"
#include "commandline/RenderOptions.h"
#include "picture/ParameterFile.h"
#include "picture/RecordPicture.h"
#include "picture/ScreenMetrics.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The folder comes from a macro set at build time, so the test reads the examples of the checkout
// it was built from.
const QString Examples = QStringLiteral(GLIMMERSET_EXAMPLES_DIR);
const QString ParallelExample = Examples + QStringLiteral("/render-with-gnu-parallel.sh");
const QString SlurmExample = Examples + QStringLiteral("/render-slurm-array.sh");
const QString KubernetesExample = Examples + QStringLiteral("/render-kubernetes-indexed-job.yaml");

// An unreadable file yields an empty string, so the checks on it fail instead of the test
// stopping.
QString textOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// exitCode stays -1 when the program crashed instead of exiting.
struct Ran {
    int exitCode = -1;
    QString out;
    QString err;
};

Ran run(const QString& program, const QStringList& arguments, const QString& folder = QString(),
        const QProcessEnvironment& extra = {})
{
    QProcess process;
    // Without a folder, the program runs in the system's temporary folder under the C.UTF-8
    // locale. The variables in extra are inserted last, so they win over the same names from
    // prepareWithoutDisplay.
    prepareWithoutDisplay(process, folder.isEmpty() ? QDir::tempPath() : folder, QStringLiteral("C.UTF-8"));
    QProcessEnvironment env = process.processEnvironment();
    env.insert(extra);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    // A timeout of 120 seconds records a failure but still returns whatever output there was.
    EXPECT_TRUE(process.waitForFinished(120000)) << program.toStdString();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// The render command lines of a shell script: its continued lines joined,
// each from "render" to the end of the line.
QStringList shellRenderCommands(const QString& script)
{
    QString joined = script;
    // A backslash, the newline after it and the next line's leading blanks become one space, so
    // "render \" followed by an indented "--shard x" reads "render --shard x".
    joined.replace(QRegularExpression(QStringLiteral("\\\\\\n\\s*")), QStringLiteral(" "));
    QStringList commands;
    // The program name may run on with non-blank characters before " render". Everything after
    // "render " to the end of the line is captured, including any trailing comment.
    static const QRegularExpression render(QStringLiteral("glimmerset\\S* render (.*)$"));
    for (const QString& line : joined.split(QChar(u'\n'))) {
        // Only lines that start with '#' after trimming are skipped, so a commented-out command is
        // not counted.
        if (line.trimmed().startsWith(QChar(u'#')))
            continue;
        if (const QRegularExpressionMatch match = render.match(line); match.hasMatch())
            commands << match.captured(1);
    }
    return commands;
}

// Every string in a YAML file, one a line, as a YAML parser reads them, or
// nothing when python3 with its yaml module is not installed.
std::optional<QString> yamlStrings(const QString& path)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        return std::nullopt;
    // The script exits with 3 when the yaml module is missing, apart from a parse error. It prints
    // mapping values but not keys; strings have their newlines turned into spaces, so a folded
    // block comes out as one line.
    const Ran parsed = run(python, {QStringLiteral("-c"), QStringLiteral(R"(
import sys
try:
    import yaml
except ImportError:
    sys.exit(3)
def walk(node):
    if isinstance(node, dict):
        for key, value in node.items():
            walk(value)
    elif isinstance(node, list):
        for value in node:
            walk(value)
    elif isinstance(node, str):
        print(node.replace("\n", " "))
    else:
        print(node)
for document in yaml.safe_load_all(open(sys.argv[1], encoding="utf-8")):
    walk(document)
)"), path});
    if (parsed.exitCode == 3)
        return std::nullopt;
    // Any other nonzero exit fails the test with the parser's message, but the output is still
    // returned.
    EXPECT_EQ(parsed.exitCode, 0) << path.toStdString() << " is no YAML: " << parsed.err.toStdString();
    return parsed.out;
}

// The render command of the Kubernetes example: from the YAML parser, or
// without one from the folded lines of its block.
QString kubernetesRenderCommand(const QString& path)
{
    // Unlike the shell pattern, this one needs "glimmerset render" exactly.
    static const QRegularExpression render(QStringLiteral("glimmerset render (.*)$"));
    if (const std::optional<QString> strings = yamlStrings(path)) {
        for (const QString& line : strings->split(QChar(u'\n')))
            if (const QRegularExpressionMatch match = render.match(line); match.hasMatch())
                return match.captured(1);
        // When the parser ran but found no command, the text fallback is not tried.
        return QString();
    }
    const QStringList lines = textOf(path).split(QChar(u'\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = render.match(lines[i]);
        if (!match.hasMatch())
            continue;
        // Following lines are appended while their first non-blank column is at least the command
        // line's. A blank line gives -1 and ends the command. With the command at column 4, the
        // lines at column 4 or deeper are joined with single spaces.
        const qsizetype indent = lines[i].indexOf(QRegularExpression(QStringLiteral("\\S")));
        QString command = match.captured(1);
        for (qsizetype j = i + 1; j < lines.size() && lines[j].indexOf(QRegularExpression(QStringLiteral("\\S"))) >= indent; ++j)
            command += QChar(u' ') + lines[j].trimmed();
        return command;
    }
    return QString();
}

// The options a command line uses ("-q", "--shard"...).
QSet<QString> optionsUsed(const QString& command)
{
    QSet<QString> options;
    // An option starts the command or follows a blank, may follow a quote, and needs a letter
    // after its dashes, so "$SHARDS" and "-1" are not taken.
    static const QRegularExpression option(QStringLiteral("(?:^|\\s)\"?(--?[A-Za-z][A-Za-z-]*)"));
    for (auto it = option.globalMatch(command); it.hasNext();)
        options << it.next().captured(1);
    return options;
}

// The options `glimmerset render --help` lists.
QSet<QString> renderOptions()
{
    const RenderCommandLine help = parseRenderCommandLine({QStringLiteral("--help")}, 2);
    QSet<QString> options;
    static const QRegularExpression name(QStringLiteral("--?[A-Za-z][A-Za-z-]*"));
    for (const QString& line : help.text.split(QChar(u'\n'))) {
        // Only lines starting with two spaces and a dash list options. Their names end at the
        // first double space, so in "  -q, --quiet  Print less" both "-q" and "--quiet" are taken,
        // but no dashed word from the description is.
        if (!line.startsWith(QStringLiteral("  -")))
            continue;
        const QString names = line.trimmed().section(QStringLiteral("  "), 0, 0);
        for (auto it = name.globalMatch(names); it.hasNext();)
            options << it.next().captured(0);
    }
    return options;
}

// Each test gets its own temporary folder, which QTemporaryDir removes when the test ends.
class Example : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // `count` captions in CAPTIONS and a font folder FONTS in the temporary folder.
    void makeCaptions(int count) const
    {
        QDir().mkpath(dir.filePath(QStringLiteral("captions")));
        QDir().mkpath(dir.filePath(QStringLiteral("fonts")));
        // The caption font is copied from a fixed system path, so the DejaVu fonts must be
        // installed.
        ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
                                dir.filePath(QStringLiteral("fonts/DejaVuSans.ttf"))));
        for (int i = 0; i < count; ++i) {
            ParameterRecord record{initialParams(), {}};
            record.params.FontName = QStringLiteral("DejaVu Sans");
            record.params.Text = QStringLiteral("Button %1").arg(i);
            // The size stored in each parameter file is the one recordPicture gives at this
            // screen's dots per inch.
            record.pictureSize = recordPicture(record, screenDotsPerInch(), true).size;
            QFile file(dir.filePath(QStringLiteral("captions/button%1-PNG.glm").arg(i)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(parameterFileBytes(parameterFileLines(record.params, record.pictureSize, English)));
        }
    }
    QStringList pictures() const
    {
        // Only the drawn PNG pictures in captions are counted, not the .glm files beside them.
        return QDir(dir.filePath(QStringLiteral("captions"))).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    }

    QTemporaryDir dir;
};

}  // namespace

TEST(Examples, ParseAndUseOnlyOptionsTheRenderCommandHas)
{
    const QSet<QString> known = renderOptions();
    // These two must be known, since every example is later required to use them.
    ASSERT_TRUE(known.contains(QStringLiteral("--shard")));
    ASSERT_TRUE(known.contains(QStringLiteral("--fonts-only")));

    // Scripts are added before the Kubernetes example, so commands[1] is the Slurm command only
    // when each script yielded exactly one.
    QList<std::pair<QString, QString>> commands;  // example, render command
    for (const QString& script : {ParallelExample, SlurmExample}) {
        // "bash -n" checks the script's syntax without running it.
        const Ran syntax = run(QStringLiteral("/bin/bash"), {QStringLiteral("-n"), script});
        EXPECT_EQ(syntax.exitCode, 0) << script.toStdString() << ": " << syntax.err.toStdString();
        const QStringList found = shellRenderCommands(textOf(script));
        EXPECT_EQ(found.size(), 1) << script.toStdString();
        for (const QString& command : found)
            commands.append({script, command});
    }
    const QString kubernetes = textOf(KubernetesExample);
    EXPECT_FALSE(kubernetes.contains(QChar(u'\t'))) << "YAML indents with spaces only";
    for (const char* required : {"kind: Job", "completionMode: Indexed", "readOnly: true", "mountPath: /fonts"})
        EXPECT_TRUE(kubernetes.contains(QString::fromLatin1(required))) << required;
    const QString kubernetesCommand = kubernetesRenderCommand(KubernetesExample);
    EXPECT_FALSE(kubernetesCommand.isEmpty());
    commands.append({KubernetesExample, kubernetesCommand});
    // The pods' shards are as many as the job's completions.
    const QRegularExpressionMatch completions = QRegularExpression(QStringLiteral("\\bcompletions: (\\d+)")).match(kubernetes);
    // With "completions: 4", the command must shard as "$JOB_COMPLETION_INDEX/4".
    const QRegularExpressionMatch shards =
        QRegularExpression(QStringLiteral("--shard \"\\$JOB_COMPLETION_INDEX/(\\d+)\"")).match(kubernetesCommand);
    ASSERT_TRUE(completions.hasMatch() && shards.hasMatch()) << kubernetesCommand.toStdString();
    EXPECT_EQ(completions.captured(1), shards.captured(1));
    // The Slurm tasks' shards follow the array.
    EXPECT_TRUE(textOf(SlurmExample).contains(QStringLiteral("#SBATCH --array=0-")));
    EXPECT_TRUE(commands[1].second.contains(QStringLiteral("--shard \"$SLURM_ARRAY_TASK_ID/$SLURM_ARRAY_TASK_COUNT\"")));

    for (const auto& [example, command] : commands) {
        const QSet<QString> used = optionsUsed(command);
        EXPECT_TRUE(used.contains(QStringLiteral("--shard"))) << example.toStdString();
        EXPECT_TRUE(used.contains(QStringLiteral("--fonts-only"))) << example.toStdString();
        for (const QString& option : used)
            EXPECT_TRUE(known.contains(option)) << example.toStdString() << " uses " << option.toStdString()
                                                << ", which render --help does not list";
    }
}

// The GNU parallel example run on this machine: every caption made, once,
// and a caption that cannot be made fails the run.
TEST_F(Example, GnuParallelRendersEveryCaptionAndChecksTheManifests)
{
    // A missing GNU parallel fails the test instead of skipping it.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("parallel")).isEmpty())
        << "GNU parallel (Debian package parallel) is needed";
    makeCaptions(5);
    QProcessEnvironment env;
    env.insert(QStringLiteral("GLIMMERSET"), QStringLiteral(GLIMMERSET_EXECUTABLE));
    env.insert(QStringLiteral("SHARDS"), QStringLiteral("3"));
    // The folder arguments are relative. They resolve in the temporary folder, since the run
    // starts there. Five captions with SHARDS 3 give three manifest files.
    Ran ran = run(ParallelExample, {QStringLiteral("captions"), QStringLiteral("fonts")}, dir.path(), env);
    EXPECT_EQ(ran.exitCode, 0) << ran.err.toStdString();
    EXPECT_EQ(ran.out.trimmed(), QStringLiteral("5 of 5 captions made"));
    EXPECT_EQ(pictures().size(), 5);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("captions/manifests"))).entryList(QDir::Files).size(), 3);

    // Naming this machine as a login does the same.
    QFile broken(dir.filePath(QStringLiteral("captions/broken-PNG.glm")));
    // The empty parameter file cannot be made into a picture, so the run exits with 1 and reports
    // 5 of 6.
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.close();
    ran = run(ParallelExample, {QStringLiteral("captions"), QStringLiteral("fonts"), QStringLiteral(":")}, dir.path(), env);
    EXPECT_EQ(ran.exitCode, 1);
    EXPECT_EQ(ran.out.trimmed(), QStringLiteral("5 of 6 captions made"));
    EXPECT_TRUE(ran.err.contains(QStringLiteral("broken-PNG.glm"))) << ran.err.toStdString();
}

// The Slurm example run as the tasks of a two-task array would run it.
TEST_F(Example, SlurmTasksTogetherRenderEveryCaption)
{
    makeCaptions(5);
    // Both tasks run one after the other in the same folder. The first makes 3 of the 5 pictures,
    // and the second makes the other 2.
    for (int task = 0; task < 2; ++task) {
        QProcessEnvironment env;
        env.insert(QStringLiteral("GLIMMERSET"), QStringLiteral(GLIMMERSET_EXECUTABLE));
        env.insert(QStringLiteral("SLURM_ARRAY_TASK_ID"), QString::number(task));
        env.insert(QStringLiteral("SLURM_ARRAY_TASK_COUNT"), QStringLiteral("2"));
        const Ran ran = run(SlurmExample, {dir.filePath(QStringLiteral("captions")), dir.filePath(QStringLiteral("fonts"))},
                            dir.path(), env);
        EXPECT_EQ(ran.exitCode, 0) << ran.err.toStdString();
        EXPECT_EQ(pictures().size(), task == 0 ? 3 : 5);
    }
    QByteArray manifests;
    for (int task = 0; task < 2; ++task) {
        // The Slurm tasks write their manifests to manifests/ in the temporary folder, not under
        // captions as the parallel run does.
        QFile file(dir.filePath(QStringLiteral("manifests/shard-%1.jsonl").arg(task)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        manifests += file.readAll();
    }
    // Across both shards, each of the five captions must be reported made exactly once.
    EXPECT_EQ(manifests.count("\"status\":\"made\""), 5);
}
