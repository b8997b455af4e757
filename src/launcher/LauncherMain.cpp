// The program's executable: a launcher with nothing but the C library. Help
// and version, of the window program and of the render command, are answered
// here in a millisecond or two; every other command line goes to the core,
// the private library that holds the program and the toolkit's Core and Gui.
// The core is loaded into this process, not started as a process of its own:
// the program stays the one the user started (its path decides where its
// settings live), and no second start of a process is paid for.

#include "app/PrivateParts.h"
#include "commandline/MessageLanguage.h"
#include "launcher/ClearAnswers.h"
#include "launcher/UsableCores.h"
#include "localisation/LauncherTexts.h"

#include <cstdio>
#include <dlfcn.h>
#include <string>

namespace {

// The process's exit status when the core is missing or does not fit, as for
// a window that cannot start or a batch that failed.
constexpr int CannotStart = 1;

void sayCannotStart(LanguageIndex messages, const std::string& why)
{
    std::string text = lt::ProgramPartMissing.utf8(messages);
    const std::size_t place = text.find("%1");
    if (place != std::string::npos)
        text.replace(place, 2, why);
    std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    const LanguageIndex messages = messageLanguage();
    if (const std::optional<std::string> answer = clearAnswer(argc, argv, messages, usableCores())) {
        std::fwrite(answer->data(), 1, answer->size(), stdout);
        return 0;
    }
    // Global, so that the modules, loaded later by the core, find the core's
    // functions; bound as they are first called, as the executable's own were.
    std::string why;
    if (auto entry = reinterpret_cast<CoreEntry>(privatePartEntry(privatePartPaths(programFolder(), CoreFileName),
                                                                  CoreEntryName, RTLD_LAZY | RTLD_GLOBAL, why)))
        return entry(argc, argv);
    sayCannotStart(messages, why);
    return CannotStart;
}
