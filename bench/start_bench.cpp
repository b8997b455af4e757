// What starting costs, as whole processes, each beside its yardstick in the
// same run: every iteration starts the program's way and the yardstick once
// each, in alternating order, so both see the same load and warm caches.
// The yardstick is bare_toolkit: a program that only makes the toolkit's
// application object on the offscreen platform and exits, the least any
// program on the toolkit pays.
// - one small picture ("Hello, world" at 22 pt, PNG) made by
//   "glimmerset render -q" (the goal: at most 1.2 x the bare start, processor
//   time and wall-clock time alike);
// - the answers that start no toolkit: "glimmerset --help", "--version",
//   "glimmerset render --help" and "render --version" (the goal: under 5 ms
//   on an idle machine, a small part of the bare start).
// Counters: the means in milliseconds (ours_ms, bare_ms, ours_cpu_ms,
// bare_cpu_ms), the ratios of the means (ratio, ratio_cpu) and of the best
// runs (ratio_best, ratio_cpu_best). No display is named, as on a server.

#include "ChildProcess.h"
#include "picture/ParameterFile.h"
#include "picture/RecordPicture.h"
#include "picture/ScreenMetrics.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>

namespace {

const std::string Glimmerset = GLIMMERSET_EXECUTABLE;
const std::string BareToolkit = BARE_TOOLKIT_EXECUTABLE;

// "Hello, world" in the initial look, saved as Save writes it.
std::string helloFile()
{
    static QTemporaryDir folder;
    static const std::string path = [] {
        TextImageParams params = initialParams();
        params.Text = QStringLiteral("Hello, world");
        ParameterRecord record{params, {}};
        record.pictureSize = recordPicture(record, screenDotsPerInch(), true).size;
        const QString name = folder.filePath(QStringLiteral("Hello-PNG.glm"));
        QFile file(name);
        if (file.open(QIODevice::WriteOnly))
            file.write(parameterFileBytes(parameterFileLines(record.params, record.pictureSize, English)));
        return name.toStdString();
    }();
    return path;
}

struct Totals {
    double wall = 0, cpu = 0;
    double bestWall = std::numeric_limits<double>::max(), bestCpu = std::numeric_limits<double>::max();
    void add(const ChildRun& run)
    {
        wall += run.wallMs;
        cpu += run.cpuMs;
        bestWall = std::min(bestWall, run.wallMs);
        bestCpu = std::min(bestCpu, run.cpuMs);
    }
};

void besideBareStart(benchmark::State& state, const std::vector<std::string>& command)
{
    const std::vector<std::string> environment = environmentWithoutDisplay();
    Totals ours, bare;
    bool oursFirst = true;
    for (auto _ : state) {
        ChildRun a, b;
        if (oursFirst) {
            a = runChild(command, environment);
            b = runChild({BareToolkit}, environment);
        } else {
            b = runChild({BareToolkit}, environment);
            a = runChild(command, environment);
        }
        oursFirst = !oursFirst;
        if (!a.ok || !b.ok) {
            state.SkipWithError("a program failed");
            return;
        }
        ours.add(a);
        bare.add(b);
        state.SetIterationTime(a.wallMs / 1e3);
    }
    using benchmark::Counter;
    state.counters["ours_ms"] = Counter(ours.wall, Counter::kAvgIterations);
    state.counters["bare_ms"] = Counter(bare.wall, Counter::kAvgIterations);
    state.counters["ours_cpu_ms"] = Counter(ours.cpu, Counter::kAvgIterations);
    state.counters["bare_cpu_ms"] = Counter(bare.cpu, Counter::kAvgIterations);
    state.counters["ratio"] = ours.wall / bare.wall;
    state.counters["ratio_cpu"] = ours.cpu / bare.cpu;
    state.counters["ratio_best"] = ours.bestWall / bare.bestWall;
    state.counters["ratio_cpu_best"] = ours.bestCpu / bare.bestCpu;
}

void BM_SmallPicture_VsBareStart(benchmark::State& state)
{
    besideBareStart(state, {Glimmerset, "render", "-q", helloFile()});
}

void BM_Answer_VsBareStart(benchmark::State& state)
{
    static const std::vector<std::vector<std::string>> answers{
        {Glimmerset, "--help"}, {Glimmerset, "--version"}, {Glimmerset, "render", "--help"},
        {Glimmerset, "render", "--version"}};
    const std::vector<std::string>& command = answers[std::size_t(state.range(0))];
    std::string label;
    for (std::size_t i = 1; i < command.size(); ++i)
        label += (i > 1 ? " " : "") + command[i];
    state.SetLabel(label);
    besideBareStart(state, command);
}

}  // namespace

BENCHMARK(BM_SmallPicture_VsBareStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_Answer_VsBareStart)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
