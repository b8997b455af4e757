// The export of a drawn picture (picture file through a temporary file, then
// the parameter file) next to the bare encoder writing the same pixels to a
// plain file in the same folder. Drawing is the renderer benchmark's business.
// The "extra memory" counters give the export's peak resident memory above
// what the program held before it, as a multiple of the picture's own size.

#include "BenchPictures.h"
#include "localisation/LanguageState.h"
#include "picture/PictureExport.h"
#include "picture/encoders/PictureEncoder.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <fstream>
#include <string>

namespace {

struct Workload {
    const TextImageParams& params;
    const QImage& picture;
};

Workload workload(int which)
{
    const auto picture = BenchPicture(which);
    return {benchParams(picture), benchImage(picture)};
}

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

void label(benchmark::State& state, const QImage& image)
{
    state.SetLabel(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height()).toStdString());
}

void BM_BareEncoder(benchmark::State& state)
{
    const Workload w = workload(int(state.range(1)));
    const auto format = ImageFormat(state.range(0));
    const QString path = folder().filePath(QStringLiteral("bare"));
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        encodePicture(format, w.picture, file);
        file.close();
    }
    label(state, w.picture);
}

void BM_Export(benchmark::State& state)
{
    const Workload w = workload(int(state.range(1)));
    const auto format = ImageFormat(state.range(0));
    const QString base = folder().filePath(QStringLiteral("export"));
    for (auto _ : state)
        exportRenderedPicture(w.picture, w.params, base, format, English);
    label(state, w.picture);
}

// Resident memory figures of this process from /proc, in bytes.
long long procStatus(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::stoll(line.substr(prefix.size())) * 1024;
    return -1;
}

void BM_ExportPeakMemory(benchmark::State& state)
{
    const Workload w = workload(int(state.range(1)));
    const auto format = ImageFormat(state.range(0));
    const QString base = folder().filePath(QStringLiteral("memory"));
    double worst = 0;
    for (auto _ : state) {
        malloc_trim(0);  // memory freed earlier goes back, so what the export takes shows
        std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
        const long long before = procStatus("VmRSS");
        exportRenderedPicture(w.picture, w.params, base, format, English);
        const long long peak = procStatus("VmHWM");
        worst = std::max(worst, double(peak - before));
    }
    const double pictureBytes = double(w.picture.sizeInBytes());
    state.counters["extra_x_picture"] = worst / pictureBytes;
    state.counters["picture_MB"] = pictureBytes / 1e6;
    label(state, w.picture);
}

void formats(benchmark::internal::Benchmark* b)
{
    for (int format = 1; format <= 4; ++format)
        for (int which = 0; which <= 1; ++which)
            b->Args({format, which});
    b->ArgNames({"format", "large0_medium1"});
    b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_BareEncoder)->Apply(formats);
BENCHMARK(BM_Export)->Apply(formats);
BENCHMARK(BM_ExportPeakMemory)->Apply(formats)->Iterations(3);
