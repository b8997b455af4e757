#pragma once
// A program run as a whole process, timed from outside: the wall-clock time
// from the start to its exit, and the processor time it used (user and
// system, all its threads) as the system counts it for the child.

#include <string>
#include <vector>

struct ChildRun {
    bool ok = false;  // started, and ended by itself with status 0
    double wallMs = 0;
    double cpuMs = 0;
};

// `environment` replaces the caller's whole environment; the output goes to
// /dev/null.
ChildRun runChild(const std::vector<std::string>& command, const std::vector<std::string>& environment);

// The caller's environment without the variables that name a display or a
// platform, so a program runs as it does on a machine without a display.
std::vector<std::string> environmentWithoutDisplay();
