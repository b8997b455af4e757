#include "picture/encoders/FormatsModule.h"

#include "app/PrivateParts.h"
#include "localisation/PictureWriteTexts.h"
#include "picture/encoders/EncodeError.h"

#include <QString>

#include <dlfcn.h>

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
    // Bound whole at once: the module is small, and one built for another
    // core fails here rather than in the middle of a picture.
    LoadedEncoders loaded;
    if (auto entry = reinterpret_cast<FormatEncodersEntry>(
            privatePartEntry(FormatsModulePaths(programFolder()), FormatEncodersEntryName, RTLD_NOW | RTLD_LOCAL, loaded.why)))
        loaded.encoders = entry();
    return loaded;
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
