#include "SideBySide.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace {

double secondsFor(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void sideBySide(benchmark::State& state, const std::function<void()>& ours, const std::function<void()>& bare)
{
    double oursTotal = 0, bareTotal = 0;
    double oursBest = std::numeric_limits<double>::max(), bareBest = oursBest;
    bool oursFirst = true;
    for (auto _ : state) {
        double o = 0, b = 0;
        if (oursFirst) {
            o = secondsFor(ours);
            b = secondsFor(bare);
        } else {
            b = secondsFor(bare);
            o = secondsFor(ours);
        }
        oursFirst = !oursFirst;
        oursTotal += o;
        bareTotal += b;
        oursBest = std::min(oursBest, o);
        bareBest = std::min(bareBest, b);
        state.SetIterationTime(o);
    }
    const double runs = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["ours_ms"] = 1000 * oursTotal / runs;
    state.counters["bare_ms"] = 1000 * bareTotal / runs;
    state.counters["ratio"] = bareTotal > 0 ? oursTotal / bareTotal : 0;
    state.counters["ratio_best"] = bareBest > 0 ? oursBest / bareBest : 0;
}
