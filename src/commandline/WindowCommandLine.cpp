/*
 * Turns the program's arguments into a WindowCommandLine and answers whatever needs no window.
 * readWindowCommandLine drops argv[0], decodes the rest from the local 8-bit encoding and passes
 * them to parseWindowCommandLine. That parser stops at the first help or version option, steps
 * over the toolkit's own options and gathers every other argument as a file. answerWithoutWindow
 * then prints help, the version or a usage error and returns an exit status, or refuses when
 * windowHasNoDisplay finds nowhere to open. An empty result means the caller goes on to start the
 * window.
 */
#include "commandline/WindowCommandLine.h"

#include "commandline/RenderOptions.h"
#include "localisation/CommandLineTexts.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace {

// The toolkit's options that take a value in the next argument (or after "=").
constexpr std::array<std::string_view, 15> ToolkitValueOptions{
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry", "qwindowtitle", "title",
    "qwindowicon", "icon", "session", "display", "name", "style", "stylesheet"};
// The toolkit's options that stand alone.
constexpr std::array<std::string_view, 6> ToolkitFlags{"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// Compares exactly and case-sensitively, reading each known name as Latin-1.
template <std::size_t N>
bool listed(const std::array<std::string_view, N>& names, const QString& name)
{
    for (std::string_view known : names)
        if (name == QLatin1String(known.data(), qsizetype(known.size())))
            return true;
    return false;
}

// Every usage error ends with the hint to --help on a line of its own.
WindowCommandLine usageError(const QString& what, LanguageIndex messages)
{
    WindowCommandLine line;
    line.action = WindowCommandLine::Action::UsageError;
    line.text = what + QChar(u'\n') + lt::WindowTryHelp.in(messages);
    return line;
}

}  // namespace

WindowCommandLine parseWindowCommandLine(const QStringList& arguments, LanguageIndex messages)
{
    WindowCommandLine line;
    QStringList files;
    bool optionsEnd = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Anything after "--", anything without a leading dash and a lone "-" are all taken as
        // files.
        if (optionsEnd || !argument.startsWith(QChar(u'-')) || argument == QStringLiteral("-")) {
            files << argument;
            continue;
        }
        if (argument == QStringLiteral("--")) {
            optionsEnd = true;
            continue;
        }
        // Help and version return at once, so later arguments are never checked: "--help --bogus"
        // shows the help.
        if (argument == QStringLiteral("-h") || argument == QStringLiteral("--help")) {
            line.action = WindowCommandLine::Action::Help;
            line.text = QString::fromUtf8(lt::WindowHelp.utf8(messages));
            return line;
        }
        if (argument == QStringLiteral("-v") || argument == QStringLiteral("--version")) {
            line.action = WindowCommandLine::Action::Version;
            line.text = programVersionLine();
            return line;
        }
        // The toolkit takes its options with one dash or two, a value after "=" or in the next argument.
        QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
        // "--platform=offscreen" splits into name "platform" and value "offscreen"; with no "=",
        // the value stays empty and the name stays whole.
        const qsizetype equals = name.indexOf(QChar(u'='));
        const bool valueAttached = equals >= 0;
        QString value = valueAttached ? name.mid(equals + 1) : QString();
        name.truncate(valueAttached ? equals : name.size());
        // A flag with an attached value, such as "-reverse=1", is not skipped here and is not a
        // value option either, so it ends as a usage error.
        if (listed(ToolkitFlags, name) && !valueAttached)
            continue;
        if (!listed(ToolkitValueOptions, name))
            return usageError(lt::WindowUnknownOption.in(messages).arg(lt::Quoted.in(messages).arg(argument)), messages);
        if (!valueAttached) {
            // A value option given as the last argument has no value to take and is reported like
            // an unknown option.
            if (i + 1 >= arguments.size())
                return usageError(lt::WindowUnknownOption.in(messages).arg(lt::Quoted.in(messages).arg(argument)), messages);
            // The next argument is consumed as the value even when it begins with a dash.
            value = arguments[++i];
        }
        // Only the platform is kept, because windowHasNoDisplay needs it; the toolkit reads the
        // other options itself.
        if (name == QStringLiteral("platform"))
            line.platform = value;
    }
    // The count is checked only after every option has passed, so "a.glm b.glm" reports 2.
    if (files.size() > 1)
        return usageError(lt::WindowTooManyFiles.in(messages).arg(files.size()), messages);
    if (!files.isEmpty())
        line.file = files.constFirst();
    return line;
}

bool windowHasNoDisplay(const QString& platformOption, const QString& platformVariable, const QString& display,
                        const QString& waylandDisplay)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // If either display variable is set, a display is assumed to exist.
    if (!display.isEmpty() || !waylandDisplay.isEmpty())
        return false;
    // A list of platforms to try in turn ("wayland;xcb"), each with its own
    // settings after a colon ("offscreen:fontengine=freetype").
    const QString platforms = platformOption.isEmpty() ? platformVariable : platformOption;
    for (const QString& entry : platforms.split(QChar(u';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QChar(u':'), 0, 0).trimmed();
        // Any single name other than xcb or a wayland variant ("offscreen", "vnc") means a
        // platform that can open the window.
        if (name != QStringLiteral("xcb") && !name.startsWith(QStringLiteral("wayland")))
            return false;
    }
    return true;
#else
    // Off Linux-like Unix systems there is always a display.
    Q_UNUSED(platformOption);
    Q_UNUSED(platformVariable);
    Q_UNUSED(display);
    Q_UNUSED(waylandDisplay);
    return false;
#endif
}

WindowCommandLine readWindowCommandLine(int argc, char** argv, LanguageIndex messages)
{
    QStringList arguments;
    // Starts at 1 to leave out the program's name.
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return parseWindowCommandLine(arguments, messages);
}

namespace {

void printLine(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fputc('\n', stream);
}

}  // namespace

// Help and version go to stdout with status 0; a usage error goes to stderr with WindowUsageError.
std::optional<int> answerWithoutWindow(const WindowCommandLine& line, LanguageIndex messages)
{
    switch (line.action) {
    case WindowCommandLine::Action::Help:
    case WindowCommandLine::Action::Version:
        printLine(stdout, line.text);
        return 0;
    case WindowCommandLine::Action::UsageError:
        printLine(stderr, line.text);
        return WindowUsageError;
    case WindowCommandLine::Action::Run:
        break;
    }
    // The toolkit would end the program with an abort of its own.
    if (windowHasNoDisplay(line.platform, qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
                           qEnvironmentVariable("WAYLAND_DISPLAY"))) {
        printLine(stderr, lt::WindowNoDisplay.in(messages));
        return WindowRunFailed;
    }
    // Empty: the window is to start.
    return std::nullopt;
}
