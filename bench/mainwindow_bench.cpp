// One control change as the user sees it: the handler stores the value,
// applies it to the preview label (which re-sizes where a font property
// changed) and refreshes the preview, on a text of ten lines. The picture must
// follow within one frame (16 ms).

#include "mainwindow/ColorBox.h"
#include "mainwindow/ColorEditor.h"
#include "mainwindow/FontControls.h"
#include "mainwindow/SizeEdit.h"
#include "mainwindow/uGlimmerset.h"
#include "picture/uViewing.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <benchmark/benchmark.h>

namespace {

struct ReadyWindow {
    TfrmGlm window;
    TfrmView view;

    ReadyWindow()
    {
        window.setCompanions(&view, nullptr);
        window.show();
        window.FormActivate();
        QStringList lines;
        for (int i = 1; i <= 10; ++i)
            lines << QStringLiteral("Line %1 of the picture text\twith a tab").arg(i);
        window.Memo->setPlainText(lines.join(QLatin1Char('\n')));
        QCoreApplication::processEvents();
    }
};

void BM_SizeEditChange(benchmark::State& state)
{
    ReadyWindow ready;
    SizeEdit* edit = ready.window.font->edSize;
    int size = 20;
    for (auto _ : state) {
        size = size == 40 ? 20 : size + 1;
        edit->setText(QString::number(size));  // runs EditChange: font, re-size, refresh
        benchmark::DoNotOptimize(ready.view.lblViewing.size());
    }
}
BENCHMARK(BM_SizeEditChange)->Unit(benchmark::kMicrosecond);

void BM_TextColourListChange(benchmark::State& state)
{
    ReadyWindow ready;
    QComboBox* list = ready.window.colorEditor(ColorEditorKind::Text)->list;
    int entry = 1;
    for (auto _ : state) {
        entry = entry == 16 ? 1 : entry + 1;
        list->setCurrentIndex(entry);
        emit list->activated(entry);  // clbFG_ColorChange: colour, editor, refresh
        benchmark::DoNotOptimize(ready.view.lblViewing.look().fontColor);
    }
}
BENCHMARK(BM_TextColourListChange)->Unit(benchmark::kMicrosecond);

// The change and the repaint it causes: the preview panel painted once.
void BM_ScrollBarChangeAndPaint(benchmark::State& state)
{
    ReadyWindow ready;
    QScrollBar* red = ready.window.colorEditor(ColorEditorKind::Background)->bars[0];
    int value = 0;
    for (auto _ : state) {
        value = (value + 7) & 0xFF;
        red->setValue(value);
        ready.view.repaint();
    }
}
BENCHMARK(BM_ScrollBarChangeAndPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
