/*
 * Runs a program through fork and execve in a given folder, with the display variables stripped
 * from its environment and an optional data-size limit. It then waits with wait4 for the exit
 * status and the peak resident size. Every argument and environment string is built before the
 * fork.
 */
#include "MeasuredRun.h"

#include <QElapsedTimer>
#include <QFile>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

MeasuredRun runMeasured(const QByteArray& executable, const QStringList& arguments, const QString& folder,
                        qint64 dataLimitBytes)
{
    // The executable path is also argv[0]; the arguments are put in the local 8-bit file-name
    // encoding.
    std::vector<QByteArray> owned{executable};
    for (const QString& argument : arguments)
        owned.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& argument : owned)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const QByteArray where = QFile::encodeName(folder);
    // Made before the fork: the child only sets its limit, changes folder and starts the program.
    std::vector<QByteArray> environment;
    for (char** variable = environ; *variable; ++variable) {
        const QByteArray entry(*variable);
        if (!entry.startsWith("DISPLAY=") && !entry.startsWith("WAYLAND_DISPLAY=") && !entry.startsWith("QT_QPA_PLATFORM="))
            environment.push_back(entry);
    }
    std::vector<char*> envp;
    for (QByteArray& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    QElapsedTimer timer;
    timer.start();
    const pid_t child = ::fork();
    if (child == 0) {
        if (dataLimitBytes > 0) {
            // The soft and hard limits are the same, so the program cannot raise its own limit.
            const rlimit limit{rlim_t(dataLimitBytes), rlim_t(dataLimitBytes)};
            ::setrlimit(RLIMIT_DATA, &limit);
        }
        // When chdir or execve fails, the child exits with 127, so ok reads false.
        if (::chdir(where.constData()) == 0)
            ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    MeasuredRun run;
    int status = 0;
    rusage usage{};
    // A failed fork or wait leaves every figure zero and ok false.
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child)
        return run;
    run.ms = double(timer.nsecsElapsed()) / 1e6;
    // For example, 204800 gives 200 MiB.
    run.peakMiB = double(usage.ru_maxrss) / 1024.0;  // kilobytes
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}
