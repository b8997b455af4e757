// Picture encoders on the pictures a user saves: a large one (two lines of 20
// characters at 255 pt with a 5-pixel shadow, about 3400 x 820 at 96 dpi) and
// a medium one (ten lines of 40 characters at 48 pt). Each encoder writes to
// memory; the GIF colour reduction is also measured alone, its goal being
// under 20 ms for the large picture.

#include "BenchPictures.h"
#include "picture/encoders/BmpEncoder.h"
#include "picture/encoders/GifEncoder.h"
#include "picture/encoders/GifPalette.h"
#include "picture/encoders/JpegEncoder.h"
#include "picture/encoders/PngEncoder.h"

#include <QBuffer>
#include <benchmark/benchmark.h>

namespace {

const QImage& picture(int which) { return benchImage(BenchPicture(which)); }

void describe(benchmark::State& state, const QImage& image)
{
    state.SetLabel(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height()).toStdString());
    state.counters["Mpixel/s"] = benchmark::Counter(double(image.width()) * image.height() / 1e6,
                                                    benchmark::Counter::kIsIterationInvariantRate);
}

template <void (*Write)(const QImage&, QIODevice&)>
void BM_Encode(benchmark::State& state)
{
    const QImage& image = picture(int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state) {
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        Write(image, buffer);
        bytes = data.size();
        benchmark::DoNotOptimize(data.data());
    }
    describe(state, image);
    state.counters["file bytes"] = double(bytes);
}

void BM_GifColourReduction(benchmark::State& state)
{
    const QImage& image = picture(int(state.range(0)));
    std::size_t colours = 0;
    for (auto _ : state) {
        const PalettedPicture paletted = reduceToPalette(image);
        colours = paletted.palette.size();
        benchmark::DoNotOptimize(paletted.indices.data());
    }
    describe(state, image);
    state.counters["palette"] = double(colours);
}

// Argument 0 is the large picture, 1 the medium one.
BENCHMARK(BM_GifColourReduction)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode<writeBmp>)->Name("BM_EncodeBmp")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode<writeGif>)->Name("BM_EncodeGif")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode<writeJpeg>)->Name("BM_EncodeJpeg")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode<writePng>)->Name("BM_EncodePng")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
