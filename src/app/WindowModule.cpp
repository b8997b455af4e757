#include "app/WindowModule.h"

#include "app/PrivateParts.h"
#include "commandline/FontConfigWarmUp.h"
#include "commandline/MessageLanguage.h"
#include "commandline/WindowCommandLine.h"
#include "localisation/CommandLineTexts.h"

#include <QString>

#include <cstdio>
#include <dlfcn.h>

std::vector<std::string> WindowModulePaths(const std::string& programFolder)
{
    return privatePartPaths(programFolder, GLIMMERSET_WINDOW_MODULE);
}

namespace {

// The module's entry point, or null with why it could not be loaded.
WindowEntry loadWindowModule(std::string& why)
{
    // Functions are bound as they are first called: binding the whole
    // module at once would delay the first window by the many it never
    // calls at start. Its data is bound now, so a module built for another
    // core still fails here.
    return reinterpret_cast<WindowEntry>(
        privatePartEntry(WindowModulePaths(programFolder()), WindowEntryName, RTLD_LAZY | RTLD_LOCAL, why));
}

}  // namespace

int runWindowProgram(int argc, char** argv)
{
    const LanguageIndex messages = messageLanguage();
    const WindowCommandLine line = readWindowCommandLine(argc, argv, messages);
    if (const std::optional<int> answered = answerWithoutWindow(line, messages))
        return *answered;
    // Read while the module and the toolkit's libraries load and the
    // application object connects to the display: the first font lookup of
    // the windows then finds the configuration ready.
    FontConfigWarmUp fontConfiguration;
    std::string why;
    const WindowEntry entry = loadWindowModule(why);
    if (!entry) {
        const QByteArray text = lt::WindowModuleMissing.in(messages).arg(QString::fromLocal8Bit(why.c_str())).toLocal8Bit();
        std::fprintf(stderr, "%s\n", text.constData());
        return WindowRunFailed;
    }
    return entry(argc, argv, fontConfiguration);
}
