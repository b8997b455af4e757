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
//   on an idle machine, a small part of the bare start). The launcher
//   answers them without loading the toolkit, so they are also measured
//   beside bare_process, a main that returns at once: the floor of any
//   process on the machine.
// Counters: the means in milliseconds (ours_ms, bare_ms, ours_cpu_ms,
// bare_cpu_ms), the ratios of the means (ratio, ratio_cpu) and of the best
// runs (ratio_best, ratio_cpu_best); for the answers also the bare process's
// mean (process_ms) and the ratio to it (ratio_process). No display is
// named, as on a server.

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
const std::string BareProcess = BARE_PROCESS_EXECUTABLE;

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

// Each iteration runs our command and each yardstick once, the first of them
// turning round from one iteration to the next.
void besideBareStart(benchmark::State& state, const std::vector<std::string>& command, bool besideBareProcess)
{
    const std::vector<std::string> environment = environmentWithoutDisplay();
    std::vector<std::vector<std::string>> commands{command, {BareToolkit}};
    if (besideBareProcess)
        commands.push_back({BareProcess});
    std::vector<Totals> totals(commands.size());
    std::size_t first = 0;
    for (auto _ : state) {
        std::vector<ChildRun> runs(commands.size());
        for (std::size_t k = 0; k < commands.size(); ++k) {
            const std::size_t which = (first + k) % commands.size();
            runs[which] = runChild(commands[which], environment);
        }
        first = (first + 1) % commands.size();
        for (std::size_t k = 0; k < runs.size(); ++k) {
            if (!runs[k].ok) {
                state.SkipWithError("a program failed");
                return;
            }
            totals[k].add(runs[k]);
        }
        state.SetIterationTime(runs[0].wallMs / 1e3);
    }
    const Totals& ours = totals[0];
    const Totals& bare = totals[1];
    using benchmark::Counter;
    state.counters["ours_ms"] = Counter(ours.wall, Counter::kAvgIterations);
    state.counters["bare_ms"] = Counter(bare.wall, Counter::kAvgIterations);
    state.counters["ours_cpu_ms"] = Counter(ours.cpu, Counter::kAvgIterations);
    state.counters["bare_cpu_ms"] = Counter(bare.cpu, Counter::kAvgIterations);
    state.counters["ratio"] = ours.wall / bare.wall;
    state.counters["ratio_cpu"] = ours.cpu / bare.cpu;
    state.counters["ratio_best"] = ours.bestWall / bare.bestWall;
    state.counters["ratio_cpu_best"] = ours.bestCpu / bare.bestCpu;
    if (besideBareProcess) {
        const Totals& process = totals[2];
        state.counters["process_ms"] = Counter(process.wall, Counter::kAvgIterations);
        state.counters["ratio_process"] = ours.wall / process.wall;
    }
}

void BM_SmallPicture_VsBareStart(benchmark::State& state)
{
    besideBareStart(state, {Glimmerset, "render", "-q", helloFile()}, false);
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
    besideBareStart(state, command, true);
}

}  // namespace

BENCHMARK(BM_SmallPicture_VsBareStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_Answer_VsBareStart)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
