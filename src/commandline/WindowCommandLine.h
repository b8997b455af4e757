#pragma once
// The window program's command line, "glimmerset [FILE.glm]", read before
// any application object exists: --help and --version are answered without
// the window system, and a usage error or a missing display is said in one
// line instead of a start that fails inside the toolkit.

#include "localisation/LangText.h"

#include <QString>
#include <QStringList>

#include <optional>

inline constexpr int WindowRunFailed = 1;   // no display to open the window on
inline constexpr int WindowUsageError = 2;

struct WindowCommandLine {
    enum class Action { Run, Help, Version, UsageError };
    Action action = Action::Run;
    QString file;      // the parameter file to load at start, or empty
    QString platform;  // the toolkit's own -platform option, when given
    QString text;      // the help or version text, or what is wrong (with the hint to --help)
};

// `arguments` leave out the program's name. The toolkit's own options
// (-platform NAME, -style NAME, -reverse and the like, with one dash or two)
// are passed over: the toolkit reads them itself.
WindowCommandLine parseWindowCommandLine(const QStringList& arguments, LanguageIndex messages);

// True when the window would have nowhere to open: the platform chosen (the
// -platform option, else QT_QPA_PLATFORM, else the desktop's default) can
// only be X11 or Wayland, and neither DISPLAY nor WAYLAND_DISPLAY names a
// display. Platforms that need none (offscreen, minimal, vnc...) always have one.
bool windowHasNoDisplay(const QString& platformOption, const QString& platformVariable, const QString& display,
                        const QString& waylandDisplay);

// The command line as the program was given it (argv[0] is the program).
WindowCommandLine readWindowCommandLine(int argc, char** argv, LanguageIndex messages);

// Help, the version, a usage error and a missing display, printed without
// the window system: the exit status. Nothing when the window is to start.
std::optional<int> answerWithoutWindow(const WindowCommandLine& line, LanguageIndex messages);
