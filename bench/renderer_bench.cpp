// The renderer's cost per change: laying the text out and sizing the label
// (every text or font change), and painting the visible preview panel.

#include "BenchPictures.h"
#include "picture/LabelLook.h"
#include "picture/PreviewLabel.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// One change of the text: layout, sizing, then the repaint of a preview panel
// of the view window's design size.
void refresh(benchmark::State& state, int lines, int columns, int points)
{
    const LabelLook look = lookFromParams(benchPictureParams(lines, columns, points, 5), 96);
    QImage panel(565, 338, QImage::Format_RGB32);
    PreviewLabel label;
    for (auto _ : state) {
        label.setLook(look);
        QPainter painter(&panel);
        painter.setClipRect(panel.rect());
        painter.translate(2, 2);
        label.paint(painter);
        painter.end();
        benchmark::DoNotOptimize(panel.bits());
    }
    state.counters["width"] = label.width();
    state.counters["height"] = label.height();
}

// The whole picture as the export draws it.
void wholePicture(benchmark::State& state, int lines, int columns, int points)
{
    PreviewLabel label;
    label.setLook(lookFromParams(benchPictureParams(lines, columns, points, 5), 96));
    for (auto _ : state) {
        QImage image = label.toImage();
        benchmark::DoNotOptimize(image.bits());
    }
}

}  // namespace

BENCHMARK_CAPTURE(refresh, one_line_22pt, 1, 11, 22)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refresh, ten_lines_40_chars_48pt, 10, 40, 48)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refresh, two_lines_255pt, 2, 20, 255)->Unit(benchmark::kMillisecond);
// A pasted text of 100 000 characters on one line: typing must not lag.
BENCHMARK_CAPTURE(refresh, one_line_100000_chars_22pt, 1, 100000, 22)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholePicture, ten_lines_40_chars_48pt, 10, 40, 48)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholePicture, two_lines_255pt, 2, 20, 255)->Unit(benchmark::kMillisecond);
