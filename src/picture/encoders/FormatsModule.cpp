#include "picture/encoders/FormatsModule.h"

#include "app/PrivateParts.h"
#include "localisation/PictureWriteTexts.h"
#include "picture/encoders/EncodeError.h"

#include <QString>

#include <dlfcn.h>
#include <unistd.h>

// Defined only where the encoders are linked into the program itself; the
// core leaves it to the module.
extern "C" const FormatEncoders* glimmersetFormatEncoders() __attribute__((weak));

std::vector<std::string> FormatsModulePaths(const std::string& programFolder)
{
    return privatePartPaths(programFolder, GLIMMERSET_FORMATS_MODULE);
}

namespace {

struct LoadedEncoders {
    const FormatEncoders* encoders = nullptr;
    std::string why;  // when there are none
};

LoadedEncoders loadEncoders()
{
    if (glimmersetFormatEncoders)
        return {glimmersetFormatEncoders(), {}};
    const std::vector<std::string> paths = FormatsModulePaths(programFolder());
    for (const std::string& path : paths) {
        if (::access(path.c_str(), F_OK) != 0)
            continue;
        // Bound whole at once: the module is small, and one built for
        // another core fails here rather than in the middle of a picture.
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module)
            return {nullptr, ::dlerror()};
        if (auto entry = reinterpret_cast<FormatEncodersEntry>(::dlsym(module, FormatEncodersEntryName)))
            return {entry(), {}};
        return {nullptr, path + ": " + FormatEncodersEntryName + " is missing"};
    }
    return {nullptr, paths.front() + ": not found"};
}

}  // namespace

const FormatEncoders& formatEncoders()
{
    // Loaded by the first thread that needs it; the others wait for it.
    static const LoadedEncoders loaded = loadEncoders();
    if (!loaded.encoders)
        throw EncodeError(BothLanguages::of(lt::FormatsModuleMissing).arg(QString::fromLocal8Bit(loaded.why.c_str())));
    return *loaded.encoders;
}
