#include "commandline/RenderCommand.h"

#include "app/DesignFonts.h"
#include "app/UserFileRead.h"
#include "commandline/BatchPlan.h"
#include "commandline/FontConfigFile.h"
#include "commandline/FontFolder.h"
#include "commandline/MemoryBudget.h"
#include "commandline/Manifest.h"
#include "commandline/MessageLanguage.h"
#include "commandline/ProgressText.h"
#include "commandline/RenderBatch.h"
#include "commandline/RenderOptions.h"
#include "commandline/TextFileInput.h"
#include "localisation/CommandLineTexts.h"
#include "localisation/ControlCharacters.h"
#include "picture/ParameterFileReader.h"
#include "picture/ScreenMetrics.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <optional>
#include <unistd.h>

namespace {

void printTo(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fputc('\n', stream);
}

// A message on standard error: one line, whatever the file names and texts
// in it hold (a line break, a terminal's escape sequence).
void printMessage(const QString& text) { printTo(stderr, ControlsWrittenOut(text)); }

// With no display to talk to, the offscreen platform serves: the command
// opens no window and must run on a machine without any.
void chooseOffscreenWithoutDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
}

// The progress line: rewritten in place on a terminal, cleared before any message.
class ProgressLine {
public:
    ProgressLine(bool shown, LanguageIndex language) : m_shown(shown), m_language(language) { m_clock.start(); }
    void show(int finished, int total)
    {
        if (!m_shown)
            return;
        const QByteArray line = progressText(finished, total, m_clock.nsecsElapsed() / 1e9, m_language).toLocal8Bit();
        std::fprintf(stderr, "\r\033[K%s", line.constData());
        std::fflush(stderr);
        m_visible = true;
    }
    void clear()
    {
        if (!m_visible)
            return;
        std::fputs("\r\033[K", stderr);
        m_visible = false;
    }

private:
    bool m_shown;
    LanguageIndex m_language;
    QElapsedTimer m_clock;
    bool m_visible = false;
};

// Standard error carries the command's own messages, one line each, in the
// order of the files; the toolkit's notes about its surroundings (a missing
// runtime folder, a font it substitutes) would come between them. Only its
// serious messages pass.
void toolkitMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        printMessage(message);
}

// Adding the design fonts takes a few milliseconds, more than a small picture
// takes to draw, and a picture in another family draws the same without them.
// A short batch reads its files' font names first and adds only the families
// they name; a long one adds both rather than read every file twice.
constexpr std::size_t FontNamesReadUpTo = 16;

// The same fonts as the window program, so "Tahoma" is the same font in both;
// added before any job starts. A file that cannot be read names none; its job
// says why.
void registerDesignFontsFor(const RenderRequest& common, const QStringList& inputs,
                            const std::vector<PlannedInput>& planned)
{
    if (planned.size() > FontNamesReadUpTo) {
        RegisterDesignFonts();
        return;
    }
    QStringList names;
    for (const PlannedInput& input : planned) {
        if (!input.refusal.isEmpty())
            continue;
        const ParameterFileReading reading = readParameterFile(inputs[input.input], common.messages);
        if (reading.ok && !names.contains(reading.record.params.FontName))
            names << reading.record.params.FontName;
    }
    RegisterDesignFontsNamed(names);
}

// The batch the command line asks for, rendered: the exit status.
// `onlyFamilies`: with --fonts-only, the families the font folder holds.
int renderBatch(const RenderOptions& options, const std::optional<QStringList>& onlyFamilies)
{
    const LanguageIndex messages = messageLanguage();
    std::optional<QString> text = options.text;
    if (!options.textFile.isEmpty()) {
        const TextFileReading reading = readTextFile(options.textFile, messages);
        if (!reading.ok) {
            printMessage(reading.error);
            return RenderSomeFailed;
        }
        text = reading.text;
    }

    ManifestWriter manifest;
    if (!options.manifest.isEmpty()) {
        QString why;
        if (!manifest.open(options.manifest, why)) {
            printMessage(QStringLiteral("glimmerset render: ") + lt::ManifestNotWritten.in(messages).arg(
                             QDir::toNativeSeparators(options.manifest), why));
            return RenderSomeFailed;
        }
    }

    RenderRequest common;
    common.output = options.output;
    common.format = options.format;
    common.text = text;
    common.writeParameterFile = options.writeParameterFile;
    common.strict = options.strict;
    common.transparent = options.transparent;
    common.scale = options.scale;
    common.dotsPerInch = screenDotsPerInch();
    common.messages = messages;
    common.onlyFamilies = onlyFamilies;
    const QStringList inputs = inputsOfShard(options.inputs, options.shard);
    // The output is a base name that gets its extension; an existing folder
    // or device under it would give "/tmp.gif" or "/dev/full.gif". (-o takes
    // one input.)
    if (!options.output.isEmpty() && !inputs.isEmpty()) {
        if (const std::optional<unsigned> mode = nonFileModeAt(options.output))
            common.refusal = lt::RenderOutputNotAFile.in(messages).arg(QDir::toNativeSeparators(inputs.first()),
                                                                       QDir::toNativeSeparators(options.output),
                                                                       fileKindText(*mode).in(messages));
    }
    // Every file the run writes is known before the first is written.
    const std::vector<PlannedInput> planned = planInputs(common, inputs);
#if defined(__GLIBC__)
    // What the planning took for every input is free again, but in the main
    // thread's heap, which the drawing threads do not draw on: handed back to
    // the system, it does not stay in the run's memory to the end.
    malloc_trim(0);
#endif
    const auto requestAt = [&](std::size_t i) {
        RenderRequest request = requestFor(common, inputs[planned[i].input]);
        request.refusal = planned[i].refusal;
        return request;
    };
    // With --fonts-only nothing comes from outside the folder.
    if (!onlyFamilies)
        registerDesignFontsFor(common, inputs, planned);

    ProgressLine progress(!options.quiet && planned.size() > 1 && isatty(STDERR_FILENO), messages);
    RenderBatchCallbacks callbacks;
    bool manifestWhole = true;
    callbacks.report = [&](const RenderResult& result) {
        progress.clear();
        for (const QString& problem : result.problems)
            printMessage(problem);
        if (!options.quiet && !result.report.isEmpty())
            printMessage(result.report);
        if (manifest.isOpen() && manifestWhole && !manifest.write(result)) {
            manifestWhole = false;
            printMessage(QStringLiteral("glimmerset render: ") + lt::ManifestNotWritten.in(messages).arg(
                             QDir::toNativeSeparators(options.manifest), manifest.errorString()));
        }
    };
    callbacks.progress = [&](int finished, int total) { progress.show(finished, total); };
    // Without word from the system about its memory, --jobs alone decides;
    // a lone picture has nothing to share it with.
    const qint64 budget = planned.size() > 1
        ? memoryBudget(availableMemory().value_or(std::numeric_limits<qint64>::max()))
        : std::numeric_limits<qint64>::max();
    const int made = runRenderBatch(planned.size(), requestAt, options.jobs, budget, callbacks);
    progress.clear();
    return made == int(planned.size()) && manifestWhole ? RenderAllMade : RenderSomeFailed;
}

// Every file is written and synced and every message out: the process ends
// here, without taking the toolkit and its libraries down piece by piece (a
// few milliseconds of a one-picture run). Sanitizer builds go the ordinary
// way, so their leak check still runs.
void endNowUnlessChecked(int status)
{
#if defined(__SANITIZE_ADDRESS__)
    return;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return;
#endif
#endif
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

}  // namespace

bool isRenderCommand(int argc, char** argv) { return argc > 1 && std::strcmp(argv[1], "render") == 0; }

// Help, the version and a usage error need no toolkit: they are answered
// before it starts, in a few milliseconds. The status, or nothing when there
// is a batch to render.
std::optional<int> answerWithoutToolkit(const RenderCommandLine& line)
{
    switch (line.action) {
    case RenderCommandLine::Action::Help:
    case RenderCommandLine::Action::Version:
        printTo(stdout, line.text);
        return RenderAllMade;
    case RenderCommandLine::Action::UsageError:
        printMessage(QStringLiteral("glimmerset render: ") + line.text);
        printTo(stderr, QStringLiteral("Try \"glimmerset render --help\"."));
        return RenderUsageError;
    case RenderCommandLine::Action::Render:
        break;
    }
    return std::nullopt;
}

int runRenderCommand(int argc, char** argv)
{
    // The arguments are the system's bytes, which the toolkit would read as
    // UTF-8 too.
    QStringList arguments;
    for (int i = 2; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);
    const RenderCommandLine line = parseRenderCommandLine(arguments, QThread::idealThreadCount());
    if (const std::optional<int> answered = answerWithoutToolkit(line)) {
        endNowUnlessChecked(*answered);
        return *answered;
    }
    // The font folder is looked at and put in place before the font
    // configuration is first read (see FontConfigFile.h).
    PrivateFontConfiguration fontFolder;
    std::optional<QStringList> onlyFamilies;
    if (!line.options.fontFolder.isEmpty()) {
        const LanguageIndex messages = messageLanguage();
        const FontFolderScan scan = scanFontFolder(line.options.fontFolder, messages);
        QString why;
        if (!scan.ok || !fontFolder.install(line.options.fontsOnly ? FontFolderUse::Only : FontFolderUse::Added,
                                            scan.folder, scan.files, scan.families, why)) {
            printMessage(QStringLiteral("glimmerset render: ")
                         + (scan.ok ? lt::FontConfigurationNotWritten.in(messages).arg(why) : scan.error));
            fontFolder.remove();
            endNowUnlessChecked(RenderSomeFailed);
            return RenderSomeFailed;
        }
        if (line.options.fontsOnly)
            onlyFamilies = scan.families;
    }
    chooseOffscreenWithoutDisplay();
    // The font configuration is read on this thread at the first font
    // lookup (the design fonts' or the first picture's): read on a thread of
    // its own beside the application object, it cost as much processor time
    // again in contention and saved under a millisecond.
    qInstallMessageHandler(toolkitMessage);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Glimmerset"));

    const int status = renderBatch(line.options, onlyFamilies);
    fontFolder.remove();
    endNowUnlessChecked(status);
    return status;
}
