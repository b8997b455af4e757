#pragma once
// A figure beside its yardstick: every iteration runs the program's way and
// the bare way once each, in alternating order, so both see the same machine
// (the same load, the same warm caches). Reported in milliseconds with the
// ratio of the means and the ratio of the best runs; the iteration time is the
// program's own. On a machine shared with other work the wall-clock ratio
// shows little of what extra threads gain, so the CPU time of the calling
// thread is compared too (ratio_caller_cpu: what the wall-clock ratio comes
// to on an otherwise idle machine, as long as the other threads finish no
// later than the caller), and the CPU time of the whole process
// (ratio_process_cpu: the work done, on all threads).

#include <benchmark/benchmark.h>
#include <functional>

void sideBySide(benchmark::State& state, const std::function<void()>& ours, const std::function<void()>& bare);
