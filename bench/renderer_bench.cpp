// The renderer's cost per change: laying the text out and sizing the label
// (every text or font change), checking which characters the font cannot
// draw, and painting the visible preview panel.
//
// Each refresh changes the text's last character, as typing does, so nothing
// laid out before can simply be kept. Its yardstick is the toolkit's own
// one-call drawing of the same text onto the same panel (QPainter::drawText),
// measured alternately with it in the same loop; the ratio is refresh time
// over yardstick time. Both are also given as processor time of this thread,
// which other programs on a busy machine do not stretch. The goal for a pasted
// line of 100 000 characters is a refresh under 8 ms, half a frame at 60 Hz.

#include "BenchPictures.h"
#include "picture/GlyphCoverage.h"
#include "picture/LabelLook.h"
#include "picture/PreviewLabel.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <time.h>

namespace {

// Processor time of this thread, in seconds.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

constexpr QSize PanelSize{565, 338};  // the preview panel at the view window's design size

void refresh(benchmark::State& state, int lines, int columns, int points)
{
    LabelLook look = lookFromParams(benchPictureParams(lines, columns, points, 5), 96);
    const QString typed = look.text.chopped(1);
    QImage panel(PanelSize, QImage::Format_RGB32);
    PreviewLabel label;
    GlyphCoverageCheck glyphCheck;
    label.setLook(look);  // the paste that came before the typing
    glyphCheck.coverage(look.text, look.font);
    double refreshSeconds = 0;
    double yardstickSeconds = 0;
    double refreshCpu = 0;
    double yardstickCpu = 0;
    int count = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        const QString text = typed + QChar(u'a' + count % 26);

        double cpu = threadSeconds();
        timer.start();
        label.setText(text);
        benchmark::DoNotOptimize(glyphCheck.coverage(text, look.font));
        QPainter painter(&panel);
        painter.setClipRect(panel.rect());
        painter.translate(2, 2);
        label.paint(painter);
        painter.end();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        refreshCpu += threadSeconds() - cpu;
        state.SetIterationTime(seconds);
        refreshSeconds += seconds;

        cpu = threadSeconds();
        timer.start();
        QPainter bare(&panel);
        bare.setClipRect(panel.rect());
        bare.setFont(look.font);
        bare.drawText(QRect(QPoint(3, 2), PanelSize), Qt::TextExpandTabs | Qt::TextShowMnemonic, text);
        bare.end();
        yardstickSeconds += double(timer.nsecsElapsed()) / 1e9;
        yardstickCpu += threadSeconds() - cpu;
        benchmark::DoNotOptimize(panel.bits());
        ++count;
    }
    state.counters["width"] = label.width();
    state.counters["height"] = label.height();
    if (count > 0) {
        state.counters["refresh_ms"] = refreshSeconds / count * 1e3;
        state.counters["yardstick_ms"] = yardstickSeconds / count * 1e3;
        state.counters["refresh_per_yardstick"] = refreshSeconds / yardstickSeconds;
        state.counters["refresh_cpu_ms"] = refreshCpu / count * 1e3;
        state.counters["yardstick_cpu_ms"] = yardstickCpu / count * 1e3;
        state.counters["cpu_refresh_per_yardstick"] = refreshCpu / yardstickCpu;
    }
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

BENCHMARK_CAPTURE(refresh, one_line_22pt, 1, 11, 22)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refresh, ten_lines_40_chars_48pt, 10, 40, 48)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refresh, two_lines_255pt, 2, 20, 255)->UseManualTime()->Unit(benchmark::kMillisecond);
// A pasted text of 100 000 characters on one line: typing must not lag.
BENCHMARK_CAPTURE(refresh, one_line_100000_chars_22pt, 1, 100000, 22)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholePicture, ten_lines_40_chars_48pt, 10, 40, 48)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholePicture, two_lines_255pt, 2, 20, 255)->Unit(benchmark::kMillisecond);
