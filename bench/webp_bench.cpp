// WebP beside PNG and beside the `cwebp` tool, on the pictures a user saves:
// the large picture, the medium one, and a batch of small button captions.
//
// BM_WebpAgainstPng: our lossless WebP and our PNG of the same pixels,
// encoded alternately; `size_ratio` is the WebP file's size over the PNG's
// (goal: at most 0.8).
// BM_WebpAgainstCwebp: our WebP encode in this process, alternated with
// `cwebp -lossless` on the same pixels (written once as a PNG); the yardstick
// is the encode time cwebp reports itself (-v), so its start and its PNG
// reading are not counted against it. `ratio_encode` is ours over cwebp's
// (goal: at most 1.2); `size_ratio` our file over cwebp's.

#include "BenchPictures.h"
#include "SideBySide.h"
#include "picture/encoders/PngEncoder.h"
#include "picture/encoders/WebpEncoder.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

// Argument 0: the large picture, 1: the medium one, 2: the captions.
std::vector<QImage> picturesFor(int which)
{
    if (which < 2)
        return {benchImage(BenchPicture(which))};
    static const std::vector<QImage> captions = [] {
        std::vector<QImage> made;
        const char* words[] = {"OK", "Cancel", "Save as…", "Открыть", "Next page", "Settings", "Sign in", "Помощь"};
        for (const char* word : words) {
            TextImageParams params = benchPictureParams(1, 8, 22, 1);
            params.Text = QString::fromUtf8(word);
            made.push_back(drawBenchPicture(params));
        }
        return made;
    }();
    return captions;
}

qint64 encodedSize(void (*write)(const QImage&, QIODevice&), const std::vector<QImage>& pictures)
{
    qint64 total = 0;
    for (const QImage& picture : pictures) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        write(picture, buffer);
        total += bytes.size();
    }
    return total;
}

void describe(benchmark::State& state, const std::vector<QImage>& pictures)
{
    const QImage& first = pictures.front();
    state.SetLabel(pictures.size() == 1 ? QStringLiteral("%1 x %2").arg(first.width()).arg(first.height()).toStdString()
                                        : QStringLiteral("%1 captions").arg(pictures.size()).toStdString());
}

void BM_WebpAgainstPng(benchmark::State& state)
{
    const std::vector<QImage> pictures = picturesFor(int(state.range(0)));
    sideBySide(state, [&] { benchmark::DoNotOptimize(encodedSize(writeWebp, pictures)); },
               [&] { benchmark::DoNotOptimize(encodedSize(writePng, pictures)); });
    const qint64 webp = encodedSize(writeWebp, pictures);
    const qint64 png = encodedSize(writePng, pictures);
    state.counters["webp_bytes"] = double(webp);
    state.counters["png_bytes"] = double(png);
    state.counters["size_ratio"] = double(webp) / double(png);
    describe(state, pictures);
}

// cwebp's own figure for encoding one picture, in seconds, and its file's size.
struct CwebpRun {
    double encodeSeconds = -1;
    qint64 bytes = 0;
};

CwebpRun runCwebp(const QString& cwebp, const QString& png, const QString& out)
{
    QProcess process;
    process.start(cwebp, {QStringLiteral("-lossless"), QStringLiteral("-v"), png, QStringLiteral("-o"), out});
    process.waitForFinished(-1);
    const QString said = QString::fromLocal8Bit(process.readAllStandardError());
    const QRegularExpressionMatch time = QRegularExpression(QStringLiteral("Time to encode picture: ([0-9.]+)s")).match(said);
    CwebpRun run;
    if (process.exitCode() == 0 && time.hasMatch())
        run.encodeSeconds = time.captured(1).toDouble();
    run.bytes = QFile(out).size();
    return run;
}

void BM_WebpAgainstCwebp(benchmark::State& state)
{
    const QString cwebp = QStandardPaths::findExecutable(QStringLiteral("cwebp"));
    if (cwebp.isEmpty()) {
        state.SkipWithError("cwebp is not installed (Debian package webp)");
        return;
    }
    const std::vector<QImage> pictures = picturesFor(int(state.range(0)));
    QTemporaryDir folder;
    QStringList pngs;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const QString path = folder.filePath(QStringLiteral("in%1.png").arg(i));
        pictures[i].save(path, "PNG");
        pngs << path;
    }
    const QString out = folder.filePath(QStringLiteral("out.webp"));

    double ours = 0, theirs = 0;
    qint64 ourBytes = 0, theirBytes = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        double o = 0, t = 0;
        qint64 ob = 0, tb = 0;
        const auto runOurs = [&] {
            const auto start = std::chrono::steady_clock::now();
            ob = encodedSize(writeWebp, pictures);
            o = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        const auto runTheirs = [&] {
            for (const QString& png : pngs) {
                const CwebpRun run = runCwebp(cwebp, png, out);
                if (run.encodeSeconds < 0) {
                    state.SkipWithError("cwebp failed");
                    return;
                }
                t += run.encodeSeconds;
                tb += run.bytes;
            }
        };
        if (oursFirst) {
            runOurs();
            runTheirs();
        } else {
            runTheirs();
            runOurs();
        }
        oursFirst = !oursFirst;
        ours += o;
        theirs += t;
        ourBytes = ob;
        theirBytes = tb;
    }
    const double n = double(state.iterations());
    state.counters["ours_ms"] = 1000 * ours / n;
    state.counters["cwebp_ms"] = 1000 * theirs / n;
    state.counters["ratio_encode"] = theirs > 0 ? ours / theirs : 0;
    state.counters["size_ratio"] = theirBytes > 0 ? double(ourBytes) / double(theirBytes) : 0;
    describe(state, pictures);
}

BENCHMARK(BM_WebpAgainstPng)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WebpAgainstCwebp)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
