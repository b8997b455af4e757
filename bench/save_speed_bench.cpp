// Saving beside the bare programs, measured alternately in one run (SideBySide):
//  - PNG export of the large picture (over 2 megapixels) against the bare
//    single-threaded libpng encoder writing the same pixels to a file; goal: ratio <= 0.7;
//  - BMP export against one plain write() of as many bytes; goal: ratio <= 1.1;
//  - the whole save of 20 lines of 60 characters at 255 pt as PNG (layout,
//    drawing, picture file, parameter file) against a bare program that draws
//    the same text with QPainter and writes it with libpng; goal: ratio <= 1.0.
// The export writes both files durably (each file and the folder reach the
// disk before the pair replaces anything), which a bare write does not; so
// each export is also shown beside its bare counterpart with fsync (second
// argument 1), and the encoder alone beside the bare one, both to plain files.

#include "BarePrograms.h"
#include "BenchPictures.h"
#include "SideBySide.h"
#include "localisation/LanguageState.h"
#include "picture/LabelLook.h"
#include "picture/PictureExport.h"
#include "picture/PreviewLabel.h"
#include "picture/encoders/PictureEncoder.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

std::string pathOf(const char* name) { return folder().filePath(QString::fromLatin1(name)).toStdString(); }

void label(benchmark::State& state, QSize size)
{
    state.SetLabel(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
}

void encodeToFile(ImageFormat format, const QImage& picture, const std::string& path)
{
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    encodePicture(format, picture, file);
}

// The whole-save picture: 20 lines of 60 characters at 255 pt, 5-pixel shadow.
const TextImageParams& hugeParams()
{
    static const TextImageParams params = benchPictureParams(20, 60, 255, 5);
    return params;
}

const QImage& hugeImage()
{
    static const QImage image = [] {
        PreviewLabel label;
        label.setLook(lookFromParams(hugeParams(), 96));
        return label.toImage();
    }();
    return image;
}

// First argument: 0 the large bench picture, 1 the whole-save picture.
// Second argument of the exports, only argument of the whole save: 1 when the
// bare program also syncs its file.
const QImage& pictureFor(benchmark::State& state) { return state.range(0) == 0 ? benchImage(BenchPicture::Large) : hugeImage(); }
const TextImageParams& paramsFor(benchmark::State& state)
{
    return state.range(0) == 0 ? benchParams(BenchPicture::Large) : hugeParams();
}

void BM_PngExport_vs_BareLibpng(benchmark::State& state)
{
    const QImage& picture = pictureFor(state);
    const TextImageParams& params = paramsFor(state);
    const QString base = folder().filePath(QStringLiteral("png-export"));
    const std::string bare = pathOf("bare.png");
    sideBySide(
        state, [&] { exportRenderedPicture(picture, params, base, ImageFormat::Png, English); },
        [&] { bareLibpngFile(picture, bare.c_str(), state.range(1) == 1); });
    label(state, picture.size());
}

void BM_PngEncoder_vs_BareLibpng(benchmark::State& state)
{
    const QImage& picture = pictureFor(state);
    const std::string ours = pathOf("ours.png");
    const std::string bare = pathOf("bare.png");
    sideBySide(
        state, [&] { encodeToFile(ImageFormat::Png, picture, ours); }, [&] { bareLibpngFile(picture, bare.c_str()); });
    label(state, picture.size());
}

// The same number of bytes as the BMP file, written in one call.
QByteArray bmpSizedBytes(const QImage& picture) { return QByteArray(54 + 4 * qsizetype(picture.width()) * picture.height(), 'b'); }

void BM_BmpExport_vs_PlainWrite(benchmark::State& state)
{
    const QImage& picture = pictureFor(state);
    const TextImageParams& params = paramsFor(state);
    const QString base = folder().filePath(QStringLiteral("bmp-export"));
    const QByteArray bytes = bmpSizedBytes(picture);
    const std::string bare = pathOf("bare.bmp");
    sideBySide(
        state, [&] { exportRenderedPicture(picture, params, base, ImageFormat::Bmp, English); },
        [&] { barePlainWrite(bare.c_str(), bytes.constData(), std::size_t(bytes.size()), state.range(1) == 1); });
    label(state, picture.size());
}

void BM_BmpEncoder_vs_PlainWrite(benchmark::State& state)
{
    const QImage& picture = pictureFor(state);
    const QByteArray bytes = bmpSizedBytes(picture);
    const std::string ours = pathOf("ours.bmp");
    const std::string bare = pathOf("bare.bmp");
    sideBySide(
        state, [&] { encodeToFile(ImageFormat::Bmp, picture, ours); },
        [&] { barePlainWrite(bare.c_str(), bytes.constData(), std::size_t(bytes.size())); });
    label(state, picture.size());
}

void BM_WholePngSave_vs_BareProgram(benchmark::State& state)
{
    const TextImageParams& params = hugeParams();
    const QString base = folder().filePath(QStringLiteral("whole-save"));
    const std::string bare = pathOf("bare-whole.png");
    QSize oursSize, bareSize;
    sideBySide(
        state,
        [&] {
            PreviewLabel preview;
            preview.setLook(lookFromParams(params, 96));
            const QImage picture = preview.toImage();
            exportRenderedPicture(picture, params, base, ImageFormat::Png, English);
            oursSize = picture.size();
        },
        [&] {
            const QImage picture = bareDrawText(params);
            bareLibpngFile(picture, bare.c_str(), state.range(0) == 1);
            bareSize = picture.size();
        });
    state.SetLabel(QStringLiteral("ours %1 x %2, bare %3 x %4")
                       .arg(oursSize.width())
                       .arg(oursSize.height())
                       .arg(bareSize.width())
                       .arg(bareSize.height())
                       .toStdString());
}

}  // namespace

BENCHMARK(BM_PngExport_vs_BareLibpng)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngEncoder_vs_BareLibpng)->Arg(0)->Arg(1)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BmpExport_vs_PlainWrite)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BmpEncoder_vs_PlainWrite)->Arg(0)->Arg(1)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholePngSave_vs_BareProgram)->Arg(0)->Arg(1)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);
