// What a user waits for when a plan is double-clicked: a start of the editor's own, from the
// spawn until its window is shown and it answers later starts, against a second start that hands
// its plan to that running editor, from the spawn until the process has ended. The goal: the
// second start takes less than half the time. Both run the real editor program with private
// folders, on the display given (run it under xvfb-run for X11) or else on the offscreen
// platform; the running one is the tests' stand-in, which answers the licensing warning at once
// (a user would read it: that time is not the program's).
//
// RZE_EDITOR_PROGRAM and RZE_EDITOR_STAND_IN override the built-in paths.

#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kRatioGoal = 0.5;

std::string ProgramPath(const char* variable, const char* built_in) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0' ? value : built_in;
}

// Private folders for the settings, the documents and the channel, and a plan to hand over.
class PrivateHome {
public:
    PrivateHome() {
        char pattern[] = "/tmp/rze-handover-bench-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) {
            throw std::runtime_error("no temporary folder");
        }
        home_ = pattern;
        ::setenv("HOME", home_.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home_ / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home_ / "data").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", home_.c_str(), 1);
        // On the display given (X11 on a virtual screen, say), else offscreen.
        if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
            ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        }
        std::ofstream(plan()) << "L1:462.5000,A\r\n";
    }
    ~PrivateHome() {
        std::error_code ignored;
        fs::remove_all(home_, ignored);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

    fs::path plan() const { return home_ / "plan.cfg"; }

private:
    fs::path home_;
};

// A child process, its standard output read through a pipe.
class Child {
public:
    explicit Child(const std::vector<std::string>& arguments) {
        int pipe_ends[2];
        if (::pipe(pipe_ends) != 0) {
            throw std::runtime_error("no pipe");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        const int spawned = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe_ends[1]);
        output_ = ::fdopen(pipe_ends[0], "r");
        if (spawned != 0) {
            throw std::runtime_error("cannot start " + arguments[0]);
        }
    }
    ~Child() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
        std::fclose(output_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The next line of its output; empty at its end.
    std::string ReadLine() {
        char line[4096];
        return std::fgets(line, sizeof line, output_) != nullptr ? line : "";
    }
    // Its exit status; -1 when it did not end normally.
    int Wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    std::FILE* output_ = nullptr;
};

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Each iteration: a start of its own until its first window is shown, then, with that editor
// running, a second start handing over the plan until it has ended.
void BM_SecondStartAgainstOwnStart(benchmark::State& state) {
    const std::string editor = ProgramPath("RZE_EDITOR_PROGRAM", RZE_EDITOR_PROGRAM);
    const std::string stand_in = ProgramPath("RZE_EDITOR_STAND_IN", RZE_EDITOR_STAND_IN);
    PrivateHome home;
    double own_total = 0;
    double second_total = 0;
    for (auto _ : state) {
        const Clock::time_point own_start = Clock::now();
        Child running({stand_in});
        if (running.ReadLine().rfind("window", 0) != 0) {
            state.SkipWithError("the running editor showed no window");
            return;
        }
        const double own = MillisecondsSince(own_start);

        const Clock::time_point second_start = Clock::now();
        Child second({editor, home.plan().string()});
        const int status = second.Wait();
        const double handed = MillisecondsSince(second_start);
        if (status != 0) {
            state.SkipWithError("the second start did not end with status 0");
            return;
        }
        if (running.ReadLine().find("plan.cfg") == std::string::npos) {
            state.SkipWithError("the running editor did not open the plan");
            return;
        }
        state.SetIterationTime(handed / 1000.0);
        own_total += own;
        second_total += handed;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["own_start_ms"] = own_total / runs;
    state.counters["second_start_ms"] = second_total / runs;
    state.counters["ratio"] = second_total / own_total;
    state.counters["ratio_goal"] = kRatioGoal;
    state.counters["meets_goal"] = second_total / own_total < kRatioGoal ? 1 : 0;
}
BENCHMARK(BM_SecondStartAgainstOwnStart)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

} // namespace

BENCHMARK_MAIN();
