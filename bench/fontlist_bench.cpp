// Building the fonts viewer's list for 500 font families (the installed ones
// repeated up to 500), laid out and scrolled to a line as the viewer shows it.
// The yardstick, measured alternately in the same run, is the same 500 lines
// as plain text in one font: what a bare text view costs for this much text.
// The list must be built in under a second.

#include "viewers/FontList.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QTextEdit>
#include <benchmark/benchmark.h>

namespace {

constexpr int Families = 500;

QStringList fiveHundredFamilies()
{
    QStringList installed = QFontDatabase::families();
    installed.sort(Qt::CaseInsensitive);
    if (installed.isEmpty())
        installed << QStringLiteral("DejaVu Sans");
    QStringList families;
    while (families.size() < Families)
        families << installed.at(families.size() % installed.size());
    return families;
}

QString longestOf(const QStringList& names)
{
    QString longest;
    for (const QString& name : names)
        if (name.size() > longest.size())
            longest = name;
    return longest;
}

// Lays the whole document out, as showing and scrolling the view does.
double finishLayout(QTextEdit& view)
{
    return view.document()->documentLayout()->documentSize().height();
}

void BM_BuildFontList500(benchmark::State& state)
{
    const QStringList families = fiveHundredFamilies();
    const QString longest = longestOf(families);
    const FontNameStyle nameStyle{QFont(QStringLiteral("Tahoma"), 11), QColor(0, 0, 255)};
    QString plain;
    for (const QString& family : families)
        plain += family + QLatin1Char('\t') + FontSampleText + QLatin1Char('\n');

    QTextEdit view;
    view.setLineWrapMode(QTextEdit::NoWrap);
    view.resize(1100, 900);
    view.show();
    QCoreApplication::processEvents();

    double listSeconds = 0;
    double yardstickSeconds = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        BuildFontList(&view, families, nameStyle, longest, Qt::black);
        SelectLine(&view, Families / 2);
        benchmark::DoNotOptimize(finishLayout(view));
        const double list = clock.nsecsElapsed() / 1e9;

        clock.restart();
        view.setPlainText(plain);
        SelectLine(&view, Families / 2);
        benchmark::DoNotOptimize(finishLayout(view));
        const double yardstick = clock.nsecsElapsed() / 1e9;

        state.SetIterationTime(list);
        listSeconds += list;
        yardstickSeconds += yardstick;
    }
    const double rounds = double(state.iterations());
    state.counters["list_ms"] = listSeconds / rounds * 1e3;
    state.counters["plain_text_ms"] = yardstickSeconds / rounds * 1e3;
    state.counters["ratio_to_plain"] = yardstickSeconds > 0 ? listSeconds / yardstickSeconds : 0;
}
BENCHMARK(BM_BuildFontList500)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
