#pragma once
// A figure beside its yardstick: every iteration runs the program's way and
// the bare way once each, in alternating order, so both see the same machine
// (the same load, the same warm caches). Reported in milliseconds with the
// ratio of the means and the ratio of the best runs; the iteration time is the
// program's own.

#include <benchmark/benchmark.h>
#include <functional>

void sideBySide(benchmark::State& state, const std::function<void()>& ours, const std::function<void()>& bare);
