// Where compressing a PNG in blocks on all cores pays: the blocked plan
// against one block on one thread for the same pixels, alternately in one run.
//  - BM_ParallelFrom: filtered data from 128 KiB to 4 MiB (stripes of the large
//    bench picture); the smallest size whose ratio stays below 1 is where
//    PngParallelFromBytes belongs.
//  - BM_BlockSize: the large picture in blocks of 32 KiB to 1 MiB; time ratio
//    and the file's size against one block.

#include "BarePrograms.h"
#include "BenchPictures.h"
#include "SideBySide.h"
#include "picture/encoders/PngDeflate.h"
#include "picture/encoders/PngEncoder.h"
#include "picture/encoders/PngFilteredRows.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

qint64 writtenSize(const QImage& picture, const DeflatePlan& plan)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writePngWithPlan(picture, buffer, plan);
    return bytes.size();
}

// A stripe of the large picture across its middle, `bytes` of filtered data.
QImage stripe(qint64 bytes)
{
    const QImage& large = benchImage(BenchPicture::Large);
    const qint64 rowBytes = pngFilteredSize(large.width(), 1);
    const int rows = int(std::clamp<qint64>(bytes / rowBytes, 1, large.height()));
    return large.copy(0, (large.height() - rows) / 2, large.width(), rows);
}

void BM_ParallelFrom(benchmark::State& state)
{
    const QImage picture = stripe(state.range(0) * 1024);
    const qint64 bytes = pngFilteredSize(picture.width(), picture.height());
    const DeflatePlan blocks{PngBlockBytes, QThread::idealThreadCount()};
    const DeflatePlan oneBlock{bytes, 1};
    sideBySide(state, [&] { writtenSize(picture, blocks); }, [&] { writtenSize(picture, oneBlock); });
    state.SetLabel(QStringLiteral("%1 KiB filtered").arg(bytes / 1024).toStdString());
}

void BM_BlockSize(benchmark::State& state)
{
    const QImage& picture = benchImage(BenchPicture::Large);
    const qint64 bytes = pngFilteredSize(picture.width(), picture.height());
    const DeflatePlan blocks{state.range(0) * 1024, QThread::idealThreadCount()};
    const DeflatePlan oneBlock{bytes, 1};
    qint64 blockedSize = 0, wholeSize = 0;
    sideBySide(state, [&] { blockedSize = writtenSize(picture, blocks); }, [&] { wholeSize = writtenSize(picture, oneBlock); });
    state.counters["size_ratio"] = double(blockedSize) / double(wholeSize);
    state.SetLabel(QStringLiteral("%1 x %2").arg(picture.width()).arg(picture.height()).toStdString());
}

// One block on one thread against the bare libpng encoder: the work itself
// costs what libpng's costs, so the blocks' gain is all parallelism.
void BM_OneBlock_vs_BareLibpng(benchmark::State& state)
{
    const QImage& picture = benchImage(BenchPicture::Large);
    const qint64 bytes = pngFilteredSize(picture.width(), picture.height());
    static QTemporaryDir dir;
    const std::string bare = dir.filePath(QStringLiteral("bare.png")).toStdString();
    sideBySide(state, [&] { writtenSize(picture, {bytes, 1}); }, [&] { bareLibpngFile(picture, bare.c_str()); });
}

}  // namespace

BENCHMARK(BM_ParallelFrom)->Arg(128)->Arg(256)->Arg(512)->Arg(768)->Arg(1024)->Arg(1536)->Arg(2048)->Arg(4096)
    ->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlockSize)->Arg(32)->Arg(64)->Arg(128)->Arg(256)->Arg(512)->Arg(1024)
    ->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneBlock_vs_BareLibpng)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
