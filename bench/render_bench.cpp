// The render command as a whole process, each figure beside its yardstick
// measured alternately in the same run:
// - 200 parameter files with --jobs 2 next to --jobs 1 (counter "speedup",
//   the time with one job divided by the time with two), in a folder on the
//   disk (argument 0) and in one in memory, /dev/shm (argument 1). Every
//   picture and parameter file is synced to the disk before it replaces
//   anything; a file system commits those syncs one after the other, so on a
//   disk they are the part two jobs cannot share. In memory a sync costs
//   nothing and what is left is reading, drawing, encoding and writing;
// - one small picture ("Hello, world" at 22 pt, PNG) made by
//   "glimmerset render" next to a bare program that only draws and encodes
//   it (counter "ratio", the command's time divided by the bare program's).
// Both programs run without a display, on the offscreen platform.

#include "picture/ParameterFile.h"
#include "picture/RecordPicture.h"
#include "picture/ScreenMetrics.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int BatchSize = 200;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A parameter file as Save writes it, with the size this machine draws.
void writeParameterFile(const QString& path, const TextImageParams& params)
{
    ParameterRecord record{params, {}};
    record.pictureSize = recordPicture(record, screenDotsPerInch(), true).size;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(parameterFileBytes(parameterFileLines(record.params, record.pictureSize, English)));
}

// A folder in memory, where one exists.
QTemporaryDir& memoryFolder()
{
    static QTemporaryDir dir(QStringLiteral("/dev/shm/glimmerset-render-bench-XXXXXX"));
    return dir;
}

// Captions of three lines at 36 pt with a shadow, half PNG and half GIF, in
// the folder given.
QStringList batchFiles(const QTemporaryDir& folder)
{
    QStringList names;
    QDir().mkpath(folder.filePath(QStringLiteral("batch")));
    for (int i = 0; i < BatchSize; ++i) {
        TextImageParams params = initialParams();
        params.Text = QStringLiteral("Caption number %1\r\nsecond line of it\r\nand a third").arg(i);
        params.FontSize = 36;
        params.ShadowSize = 3;
        params.ShadowPos = ShadowPosition::RightBottom;
        const QString name = folder.filePath(QStringLiteral("batch/caption%1-%2.glm").arg(i).arg(QLatin1String(i % 2 ? "PNG" : "GIF")));
        writeParameterFile(name, params);
        names << name;
    }
    return names;
}

QString helloFile()
{
    static const QString name = [] {
        TextImageParams params = initialParams();
        params.Text = QStringLiteral("Hello, world");
        const QString path = folder().filePath(QStringLiteral("Hello-PNG.glm"));
        writeParameterFile(path, params);
        return path;
    }();
    return name;
}

// Milliseconds a program takes from start to exit, without a display.
double runMs(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder().path());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    process.waitForFinished(-1);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1;
    return ms;
}

const QString Glimmerset = QStringLiteral(GLIMMERSET_EXECUTABLE);
const QString BarePicture = QStringLiteral(BARE_PICTURE_EXECUTABLE);

void BM_Batch200_Jobs2VsJobs1(benchmark::State& state)
{
    const bool inMemory = state.range(0) == 1;
    if (inMemory && !memoryFolder().isValid()) {
        state.SkipWithError("no folder in memory (/dev/shm)");
        return;
    }
    const QStringList files = batchFiles(inMemory ? memoryFolder() : folder());
    const auto arguments = [&](int jobs) {
        return QStringList{QStringLiteral("render"), QStringLiteral("-q"), QStringLiteral("-j"), QString::number(jobs)} + files;
    };
    double one = 0, two = 0;
    for (auto _ : state) {
        const double a = runMs(Glimmerset, arguments(1));
        const double b = runMs(Glimmerset, arguments(2));
        if (a < 0 || b < 0) {
            state.SkipWithError("glimmerset render failed");
            return;
        }
        one += a;
        two += b;
    }
    state.counters["jobs1_ms"] = benchmark::Counter(one, benchmark::Counter::kAvgIterations);
    state.counters["jobs2_ms"] = benchmark::Counter(two, benchmark::Counter::kAvgIterations);
    state.counters["speedup"] = one / two;
    state.SetLabel(inMemory ? "folder in memory" : "folder on the disk");
}

void BM_SmallPicture_CommandVsBare(benchmark::State& state)
{
    const QString input = helloFile();
    double command = 0, bare = 0;
    for (auto _ : state) {
        const double a = runMs(Glimmerset, {QStringLiteral("render"), QStringLiteral("-q"), input});
        const double b = runMs(BarePicture, {folder().filePath(QStringLiteral("bare.png"))});
        if (a < 0 || b < 0) {
            state.SkipWithError("a program failed");
            return;
        }
        command += a;
        bare += b;
    }
    state.counters["command_ms"] = benchmark::Counter(command, benchmark::Counter::kAvgIterations);
    state.counters["bare_ms"] = benchmark::Counter(bare, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = command / bare;
}

}  // namespace

BENCHMARK(BM_Batch200_Jobs2VsJobs1)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SmallPicture_CommandVsBare)->Unit(benchmark::kMillisecond)->Iterations(40);
