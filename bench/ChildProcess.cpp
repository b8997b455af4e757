/*
 * Starts a program with posix_spawn, with its standard output and error sent to /dev/null, then
 * waits for it. It takes the wall-clock time around the whole run and the child's CPU time from
 * wait4. A second helper filters the caller's environment so it can be passed in.
 */
#include "ChildProcess.h"

#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// The pointers point into `words`, which must outlive their use; the list ends with the null entry
// that exec needs.
std::vector<char*> pointersTo(std::vector<std::string>& words)
{
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

// For example, 1 s and 250000 µs give 1250 ms.
double msOf(const timeval& time) { return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3; }

}  // namespace

ChildRun runChild(const std::vector<std::string>& command, const std::vector<std::string>& environment)
{
    // The copies give writable strings for the char* arrays that posix_spawn takes.
    std::vector<std::string> words = command, variables = environment;
    std::vector<char*> argv = pointersTo(words), envp = pointersTo(variables);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    ChildRun run;
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // argv[0] is used as the path itself, with no search of PATH.
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // A failed spawn or wait leaves ok false and both times zero.
    if (failed != 0)
        return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    run.cpuMs = msOf(usage.ru_utime) + msOf(usage.ru_stime);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

std::vector<std::string> environmentWithoutDisplay()
{
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        // The name is everything before the first '='; an entry with no '=' is its own name.
        const std::string name = variable.substr(0, variable.find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM")
            variables.push_back(variable);
    }
    return variables;
}
