// The render command over a long batch: 1 000 and 10 000 small captions
// (one line, 12 pt, PNG), run alternately in the same run, with the time a
// picture takes and the peak memory of each. A batch ten times longer should
// take no longer a picture (counter "time_ratio", the 10 000 run's time a
// picture divided by the 1 000 run's; goal at most 1.1) and no more memory
// (counter "peak_ratio", goal at most 1.1): the files are read as their
// pictures are drawn, only the pictures under way are held, what is planned
// for each input is small, and a folder is not listed again for every
// picture written into it.
// The folder is in memory (/dev/shm) where there is one, so the disk's syncs
// do not drown the figures; --jobs 2, no parameter files beside the pictures.

#include "MeasuredRun.h"

#include "picture/ParameterFile.h"
#include "picture/RecordPicture.h"
#include "picture/ScreenMetrics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Short = 1000;
constexpr int Long = 10000;

QTemporaryDir& folder()
{
    static QTemporaryDir dir = [] {
        const QFileInfo shm(QStringLiteral("/dev/shm"));
        return shm.isDir() && shm.isWritable() ? QTemporaryDir(QStringLiteral("/dev/shm/glimmerset-scale-XXXXXX"))
                                                : QTemporaryDir();
    }();
    return dir;
}

// The captions of a batch of `count`, in a folder of their own.
QStringList captions(int count)
{
    const QString sub = QStringLiteral("batch%1").arg(count);
    QDir(folder().path()).mkpath(sub);
    QStringList names;
    for (int i = 0; i < count; ++i) {
        ParameterRecord record{initialParams(), {}};
        record.params.Text = QStringLiteral("Button %1").arg(i);
        record.params.FontSize = 12;
        record.pictureSize = recordPicture(record, screenDotsPerInch(), true).size;
        const QString name = QStringLiteral("%1/c%2-PNG.glm").arg(sub).arg(i, 5, 10, QChar(u'0'));
        QFile file(QDir(folder().path()).filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(parameterFileBytes(parameterFileLines(record.params, record.pictureSize, English)));
        names << name;
    }
    return names;
}

void BM_LongBatch_10000VsThe1000(benchmark::State& state)
{
    const auto arguments = [](const QStringList& files) {
        return QStringList{QStringLiteral("render"), QStringLiteral("-q"), QStringLiteral("--no-parameter-file"),
                           QStringLiteral("-j"), QStringLiteral("2")}
            + files;
    };
    const QStringList shortBatch = arguments(captions(Short));
    const QStringList longBatch = arguments(captions(Long));
    double shortMs = 0, longMs = 0, shortPeak = 0, longPeak = 0;
    bool shortFirst = true;
    for (auto _ : state) {
        MeasuredRun shortRun, longRun;
        if (shortFirst) {
            shortRun = runMeasured(GLIMMERSET_EXECUTABLE, shortBatch, folder().path());
            longRun = runMeasured(GLIMMERSET_EXECUTABLE, longBatch, folder().path());
        } else {
            longRun = runMeasured(GLIMMERSET_EXECUTABLE, longBatch, folder().path());
            shortRun = runMeasured(GLIMMERSET_EXECUTABLE, shortBatch, folder().path());
        }
        shortFirst = !shortFirst;
        if (!shortRun.ok || !longRun.ok) {
            state.SkipWithError("glimmerset render did not make every picture");
            return;
        }
        shortMs += shortRun.ms;
        longMs += longRun.ms;
        shortPeak = std::max(shortPeak, shortRun.peakMiB);
        longPeak = std::max(longPeak, longRun.peakMiB);
    }
    const double iterations = double(state.iterations());
    const double shortPerPicture = shortMs / iterations / Short;
    const double longPerPicture = longMs / iterations / Long;
    state.counters["ms_a_picture_1000"] = shortPerPicture;
    state.counters["ms_a_picture_10000"] = longPerPicture;
    state.counters["time_ratio"] = longPerPicture / shortPerPicture;
    state.counters["peak_MiB_1000"] = shortPeak;
    state.counters["peak_MiB_10000"] = longPeak;
    state.counters["peak_ratio"] = longPeak / shortPeak;
    state.SetLabel(folder().path().startsWith(QStringLiteral("/dev/shm")) ? "in memory (/dev/shm)" : "on the disk");
}

}  // namespace

BENCHMARK(BM_LongBatch_10000VsThe1000)->Unit(benchmark::kMillisecond)->Iterations(4);
