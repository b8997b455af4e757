/*
 * Finds the running executable's folder, lists where a private library may lie for it, and loads
 * the first of those that exists to look up one symbol. The three work in that order.
 */
#include "app/PrivateParts.h"

#include <dlfcn.h>
#include <unistd.h>

std::vector<std::string> privatePartPaths(const std::string& programFolder, const std::string& fileName)
{
    // An empty folder, which programFolder gives on failure, becomes the current directory, so the
    // paths never start at the root.
    const std::string folder = programFolder.empty() ? std::string(".") : programFolder;
    return {folder + "/" GLIMMERSET_PRIVATE_FROM_PROGRAM "/" + fileName, folder + "/" + fileName};
}

std::string programFolder()
{
    char path[4096];
    // readlink adds no terminating zero, so the string is built from the returned length; -1
    // (failure) and 0 both give an empty folder.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0)
        return {};
    const std::string program(path, std::size_t(length));
    const std::size_t slash = program.rfind('/');
    return slash == std::string::npos ? std::string() : program.substr(0, slash);
}

void* privatePartEntry(const std::vector<std::string>& paths, const char* entryName, int flags, std::string& why)
{
    for (const std::string& path : paths) {
        // Only a missing file moves on to the next path; a file that exists but will not load, or
        // lacks the entry, ends the search there.
        if (access(path.c_str(), F_OK) != 0)
            continue;
        void* part = dlopen(path.c_str(), flags);
        if (!part) {
            why = dlerror();
            return nullptr;
        }
        if (void* entry = dlsym(part, entryName))
            return entry;
        why = path + ": " + entryName + " is missing";
        return nullptr;
    }
    why = paths.front() + ": not found";
    return nullptr;
}
