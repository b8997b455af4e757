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
#include "MeasuredRun.h"

#include "picture/ParameterFile.h"
#include "picture/RecordPicture.h"
#include "picture/ScreenMetrics.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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
        const MeasuredRun one = runMeasured(GLIMMERSET_EXECUTABLE, arguments(1), folder().path(), limit);
        const MeasuredRun eight = runMeasured(GLIMMERSET_EXECUTABLE, arguments(8), folder().path(), limit);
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
