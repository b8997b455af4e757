// The render command's peak memory with large pictures: --jobs 8 beside
// --jobs 1 over the same eight pictures, run alternately in the same run,
// with the ratio of their peaks (counter "peak_ratio"). Each picture is ten
// lines of 100 characters at 255 pt (some 17000 x 4100 pixels, 280 MB drawn).
// - argument 0: the run's memory budget comes from the machine's available
//   memory; where eight such pictures fit, all eight are drawn at once;
// - argument 1: the command runs under a data-size limit (ulimit -d) of
//   LimitMiB; the budget follows it, jobs that would exceed it wait, and
//   every picture is still made (without the budget, allocations fail).
// The peak is the resident size the system reports for the whole process.

#include "BenchPictures.h"

#include "picture/ParameterFile.h"
#include "picture/RecordPicture.h"
#include "picture/ScreenMetrics.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

constexpr int Pictures = 8;
constexpr qint64 LimitMiB = 1536;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QStringList largeFiles()
{
    static const QStringList names = [] {
        QStringList made;
        for (int i = 0; i < Pictures; ++i) {
            TextImageParams params = benchPictureParams(10, 100, 255, 5);
            params.Text.replace(0, 1, QString::number(i));
            ParameterRecord record{params, {}};
            record.pictureSize = recordPicture(record, screenDotsPerInch(), true).size;
            const QString path = folder().filePath(QStringLiteral("large%1-PNG.glm").arg(i));
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(parameterFileBytes(parameterFileLines(record.params, record.pictureSize, English)));
            made << path;
        }
        return made;
    }();
    return names;
}

struct Run {
    bool ok = false;
    double ms = 0;
    double peakMiB = 0;
};

// Runs the program to its end without a display, under a data-size limit
// when one is given, and reads its peak resident size.
Run runMeasured(const QStringList& arguments, qint64 dataLimitBytes)
{
    std::vector<QByteArray> owned{QByteArray(GLIMMERSET_EXECUTABLE)};
    for (const QString& argument : arguments)
        owned.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& argument : owned)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const QByteArray where = QFile::encodeName(folder().path());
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
            const rlimit limit{rlim_t(dataLimitBytes), rlim_t(dataLimitBytes)};
            ::setrlimit(RLIMIT_DATA, &limit);
        }
        if (::chdir(where.constData()) == 0)
            ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    Run run;
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child)
        return run;
    run.ms = double(timer.nsecsElapsed()) / 1e6;
    run.peakMiB = double(usage.ru_maxrss) / 1024.0;  // kilobytes
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

void BM_LargePictures_Jobs8VsJobs1(benchmark::State& state)
{
    const qint64 limit = state.range(0) == 1 ? LimitMiB * 1024 * 1024 : 0;
    const QStringList files = largeFiles();
    const auto arguments = [&](int jobs) {
        return QStringList{QStringLiteral("render"), QStringLiteral("-q"), QStringLiteral("--no-parameter-file"),
                           QStringLiteral("-j"), QString::number(jobs)}
            + files;
    };
    double oneMs = 0, eightMs = 0, onePeak = 0, eightPeak = 0;
    for (auto _ : state) {
        const Run one = runMeasured(arguments(1), limit);
        const Run eight = runMeasured(arguments(8), limit);
        if (!one.ok || !eight.ok) {
            state.SkipWithError("glimmerset render did not make every picture");
            return;
        }
        oneMs += one.ms;
        eightMs += eight.ms;
        onePeak = std::max(onePeak, one.peakMiB);
        eightPeak = std::max(eightPeak, eight.peakMiB);
    }
    state.counters["jobs1_ms"] = benchmark::Counter(oneMs, benchmark::Counter::kAvgIterations);
    state.counters["jobs8_ms"] = benchmark::Counter(eightMs, benchmark::Counter::kAvgIterations);
    state.counters["jobs1_peak_MiB"] = onePeak;
    state.counters["jobs8_peak_MiB"] = eightPeak;
    state.counters["peak_ratio"] = eightPeak / onePeak;
    state.SetLabel(limit ? QStringLiteral("under ulimit -d %1 MiB").arg(LimitMiB).toStdString() : "the machine's own budget");
}

}  // namespace

BENCHMARK(BM_LargePictures_Jobs8VsJobs1)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
