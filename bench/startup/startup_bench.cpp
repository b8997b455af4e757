// Start-up to the visible main window, beside its yardstick: a bare Qt
// program that shows one window of the main window's size with one label in
// it (bare_window). Each round starts both, one after the other in
// alternating order, and takes the time from the start of the process to the
// first drawing into its window as the X server reports it; then the program
// is ended. Needs an X display with a window manager: bench/startup.sh makes
// one of its own under Xvfb.
//
// Reported: the median milliseconds of each (glimmerset_ms, bare_ms), their
// ratio (ratio) and the ratio of the best rounds (ratio_best).
//
// A second yardstick runs in the same rounds: the bare program that first
// shows a splash window of the program's splash size and waits until it is on
// the screen, as the program's start order asks (bare_splash_ms). Its ratio to
// the bare window (splash_floor) is the least any program that starts this
// way pays; ratio_to_bare_splash is the program's time over it.
//
//   startup_bench [--rounds=N] [--earlier=PATH] [Google Benchmark options]
//
// --earlier starts another build of the program in the same rounds (the
// build before a change, say): earlier_ms, its ratio to the bare window
// (ratio_earlier) and this build's time over the earlier one's
// (ratio_to_earlier).

#include "WindowWatch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string Title = "Glimmerset";
constexpr auto WindowTimeout = 30s;

// A folder of its own for the program: a copy of the executable, so the
// settings file beside it is never there at start, and a home folder with no
// per-user settings, the same for both programs.
std::string earlierProgram;

// The program and the private parts it has beside it: its core, its modules.
std::vector<fs::path> copyProgram(const fs::path& from, const fs::path& toFolder)
{
    std::vector<fs::path> copies{toFolder / "glimmerset"};
    fs::copy_file(from, copies.front());
    for (const char* part : {GLIMMERSET_CORE_FILE, GLIMMERSET_WINDOW_MODULE, GLIMMERSET_FORMATS_MODULE}) {
        const fs::path file = from.parent_path() / part;
        if (fs::exists(file)) {
            copies.push_back(toFolder / part);
            fs::copy_file(file, copies.back());
        }
    }
    return copies;
}

struct Sandbox {
    fs::path folder;
    std::vector<fs::path> kept;
    fs::path program;
    fs::path earlier;
    std::vector<std::string> environment;

    Sandbox()
    {
        std::string pattern = (fs::temp_directory_path() / "glimmerset-startup-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        folder = pattern;
        fs::create_directory(folder / "home");
        fs::create_directory(folder / "runtime");
        fs::permissions(folder / "runtime", fs::perms::owner_all);
        program = folder / "glimmerset";
        kept = copyProgram(GLIMMERSET_EXECUTABLE, folder);
        if (!earlierProgram.empty()) {
            // A folder of its own, so it too starts without a settings file.
            fs::create_directory(folder / "earlier");
            earlier = folder / "earlier" / "glimmerset";
            for (const fs::path& copy : copyProgram(earlierProgram, folder / "earlier"))
                kept.push_back(copy);
        }

        for (char** entry = environ; *entry; ++entry) {
            const std::string variable = *entry;
            const std::string name = variable.substr(0, variable.find('='));
            if (name == "HOME" || name.rfind("XDG_", 0) == 0 || name.rfind("QT_", 0) == 0)
                continue;
            environment.push_back(variable);
        }
        environment.push_back("HOME=" + (folder / "home").string());
        environment.push_back("XDG_RUNTIME_DIR=" + (folder / "runtime").string());
        environment.push_back("QT_QPA_PLATFORM=xcb");
    }
    ~Sandbox()
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    // Whatever a run left beside the program goes before the next one.
    void tidy()
    {
        for (const fs::path& place : {folder, folder / "earlier"}) {
            if (!fs::exists(place))
                continue;
            for (const fs::directory_entry& entry : fs::directory_iterator(place))
                if (std::find(kept.begin(), kept.end(), entry.path()) == kept.end() &&
                    entry.path() != folder / "runtime" && entry.path() != folder / "earlier")
                    fs::remove_all(entry.path());
        }
        fs::create_directory(folder / "home");
    }
};

pid_t start(const std::vector<std::string>& command, Sandbox& sandbox)
{
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : sandbox.environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    return pid;
}

void end(pid_t pid)
{
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

// Milliseconds from the start of the process to the first drawing into its
// window; nothing when the window did not come.
std::optional<double> startupMs(WindowWatch& watch, const std::vector<std::string>& command, Sandbox& sandbox,
                                FirstPicture* picture = nullptr)
{
    sandbox.tidy();
    watch.sync();
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = start(command, sandbox);
    if (pid < 0)
        return std::nullopt;
    const std::optional<FirstPicture> first = watch.waitForFirstPicture(Title, WindowTimeout);
    end(pid);
    // The window manager forgets the window before the next program starts.
    std::this_thread::sleep_for(200ms);
    if (!first)
        return std::nullopt;
    if (picture)
        *picture = *first;
    return std::chrono::duration<double, std::milli>(first->when - started).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void BM_StartupToVisibleWindow(benchmark::State& state)
{
    try {
        WindowWatch watch;
        Sandbox sandbox;
        const std::vector<std::string> ours{sandbox.program.string()};

        // One start of each that is not counted: the files in the page cache,
        // and the main window's size for the bare program.
        FirstPicture mainWindow;
        if (!startupMs(watch, ours, sandbox, &mainWindow)) {
            state.SkipWithError("the main window did not show");
            return;
        }
        const std::vector<std::string> bare{BARE_WINDOW_EXECUTABLE, std::to_string(mainWindow.width),
                                            std::to_string(mainWindow.height)};
        if (!startupMs(watch, bare, sandbox)) {
            state.SkipWithError("the bare window did not show");
            return;
        }

        std::vector<std::string> bareSplash = bare;
        bareSplash.push_back("--splash");

        // Each round starts every program once, the order turned by one place
        // from round to round.
        std::vector<std::vector<std::string>> programs{ours, bare, bareSplash};
        if (!sandbox.earlier.empty())
            programs.push_back({sandbox.earlier.string()});
        std::vector<std::vector<double>> ms(programs.size());
        std::size_t round = 0;
        for (auto _ : state) {
            for (std::size_t i = 0; i < programs.size(); ++i) {
                const std::size_t which = (round + i) % programs.size();
                const std::optional<double> time = startupMs(watch, programs[which], sandbox);
                if (!time) {
                    state.SkipWithError("a window did not show");
                    return;
                }
                ms[which].push_back(*time);
            }
            state.SetIterationTime(ms[0].back() / 1000);
            ++round;
        }
        const std::vector<double>& oursMs = ms[0];
        const std::vector<double>& bareMs = ms[1];
        const std::vector<double>& bareSplashMs = ms[2];
        state.counters["glimmerset_ms"] = median(oursMs);
        state.counters["bare_ms"] = median(bareMs);
        state.counters["ratio"] = median(oursMs) / median(bareMs);
        state.counters["ratio_best"] = *std::min_element(oursMs.begin(), oursMs.end()) /
                                       *std::min_element(bareMs.begin(), bareMs.end());
        state.counters["bare_splash_ms"] = median(bareSplashMs);
        state.counters["splash_floor"] = median(bareSplashMs) / median(bareMs);
        state.counters["ratio_to_bare_splash"] = median(oursMs) / median(bareSplashMs);
        if (programs.size() > 3) {
            state.counters["earlier_ms"] = median(ms[3]);
            state.counters["ratio_earlier"] = median(ms[3]) / median(bareMs);
            state.counters["ratio_to_earlier"] = median(oursMs) / median(ms[3]);
        }
        state.counters["width"] = mainWindow.width;
        state.counters["height"] = mainWindow.height;
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    int rounds = 15;
    std::vector<char*> passed;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rounds=", 9) == 0)
            rounds = std::max(1, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--earlier=", 10) == 0)
            earlierProgram = argv[i] + 10;
        else
            passed.push_back(argv[i]);
    }
    int passedCount = int(passed.size());
    benchmark::RegisterBenchmark("BM_StartupToVisibleWindow", BM_StartupToVisibleWindow)
        ->Iterations(rounds)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&passedCount, passed.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
