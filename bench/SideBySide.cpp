/*
 * Times two pieces of work in turn within each benchmark iteration, measuring wall time and the
 * thread and process CPU clocks around each, and sums the results. After the loop it publishes the
 * mean milliseconds and the ratios of ours to bare as benchmark counters.
 */
#include "SideBySide.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <time.h>

namespace {

double cpuSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

struct Spent {
    double wall = 0, callerCpu = 0, processCpu = 0;
    Spent& operator+=(const Spent& o)
    {
        wall += o.wall;
        callerCpu += o.callerCpu;
        processCpu += o.processCpu;
        return *this;
    }
};

// Thread CPU counts only the calling thread; process CPU also counts time that any other threads
// spend during the call.
Spent spentOn(const std::function<void()>& work)
{
    const double caller = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double process = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const auto start = std::chrono::steady_clock::now();
    work();
    Spent spent;
    spent.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    spent.callerCpu = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - caller;
    spent.processCpu = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process;
    return spent;
}

// A zero or negative divisor gives 0 instead of a division.
double ratio(double a, double b) { return b > 0 ? a / b : 0; }

}  // namespace

void sideBySide(benchmark::State& state, const std::function<void()>& ours, const std::function<void()>& bare)
{
    Spent oursTotal, bareTotal;
    double oursBest = std::numeric_limits<double>::max(), bareBest = oursBest;
    bool oursFirst = true;
    for (auto _ : state) {
        Spent o, b;
        if (oursFirst) {
            o = spentOn(ours);
            b = spentOn(bare);
        } else {
            b = spentOn(bare);
            o = spentOn(ours);
        }
        oursFirst = !oursFirst;
        oursTotal += o;
        bareTotal += b;
        oursBest = std::min(oursBest, o.wall);
        bareBest = std::min(bareBest, b.wall);
        // Only our own wall time becomes the reported iteration time, which counts when the
        // benchmark uses manual timing.
        state.SetIterationTime(o.wall);
    }
    // The count is at least 1, so the means never divide by zero.
    const double runs = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["ours_ms"] = 1000 * oursTotal.wall / runs;
    state.counters["bare_ms"] = 1000 * bareTotal.wall / runs;
    // With equal counts, the ratio of totals is the ratio of means: 120 ms against 80 ms over ten
    // runs gives 1.5.
    state.counters["ratio"] = ratio(oursTotal.wall, bareTotal.wall);
    state.counters["ratio_best"] = ratio(oursBest, bareBest);
    state.counters["ratio_caller_cpu"] = ratio(oursTotal.callerCpu, bareTotal.callerCpu);
    state.counters["ratio_process_cpu"] = ratio(oursTotal.processCpu, bareTotal.processCpu);
}
