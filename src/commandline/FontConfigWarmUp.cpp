#include "commandline/FontConfigWarmUp.h"

#include <cstdlib>
#include <dlfcn.h>

namespace {

// The display plugins take the desktop's start-up notice out of the
// environment while the application object is made; another thread reading
// the environment at that moment may miss a variable. Launched with such a
// notice, the program reads its font configuration where it always did.
bool environmentStaysAsItIs()
{
    return !std::getenv("DESKTOP_STARTUP_ID") && !std::getenv("XDG_ACTIVATION_TOKEN");
}

// The toolkit's own fontconfig, found among the libraries already loaded: the
// warm-up loads nothing the toolkit would not.
void loadFontConfiguration()
{
    void* library = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return;
    using InitFunction = int (*)();
    if (auto init = reinterpret_cast<InitFunction>(dlsym(library, "FcInit")))
        init();
    dlclose(library);
}

}  // namespace

FontConfigWarmUp::FontConfigWarmUp()
{
    if (environmentStaysAsItIs())
        m_loading = std::thread(loadFontConfiguration);
}

FontConfigWarmUp::~FontConfigWarmUp() { wait(); }

void FontConfigWarmUp::wait()
{
    if (m_loading.joinable())
        m_loading.join();
}
