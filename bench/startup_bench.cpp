// Start-up time and peak memory of the editor against a minimal Qt Widgets program that shows
// one empty window, the same window with one line of text, and a plain Qt dialog with the
// licensing warning's text. Each iteration starts all four as fresh processes, one after the other,
// with the same environment; each ends itself once its window (for the editor: the warning dialog)
// has been displayed and painted, printing that moment on the monotonic clock. Time runs from the
// spawn to that moment (the time to the end of the wait, teardown included, is shown too); peak
// memory is the child's maximum resident set size as the kernel reports it to the waiting parent.
//
// Scenarios: a first run (no settings file, no documents), and a run with a settings file that
// names a remembered frequency list file, a licence list and the recent files. Platforms:
// offscreen, and X11 on a private Xvfb server when one is installed.
//
// The child programs' paths are built in; RZE_MINIMAL_QT_WINDOW, RZE_MINIMAL_QT_TEXT_WINDOW,
// RZE_PLAIN_WARNING_DIALOG and RZE_EDITOR_STARTUP_PROBE override them.

#include <atomic>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Goals: the editor shows its warning within this factor of the time the plain dialog with the
// same text takes, and peaks within this many megabytes of the minimal program's memory.
constexpr double kTimeRatioGoal = 1.15;
constexpr double kMemoryGoalMb = 15.0;
// A child that has not displayed its window by then has hung; it is killed.
constexpr auto kChildTimeLimit = std::chrono::seconds(60);

std::string ProgramPath(const char* variable, const char* built_in) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0' ? value : built_in;
}

// One finished child: from the spawn to its window displayed, and to the end of the wait.
struct ChildRun {
    double display_ms = 0;
    double exit_ms = 0;
    double peak_mb = 0;
};

// Kills the child `pid` unless Disarm is called within the time limit.
class Watchdog {
public:
    explicit Watchdog(pid_t pid)
        : thread_([this, pid] {
              std::unique_lock lock(mutex_);
              if (!disarmed_.wait_for(lock, kChildTimeLimit, [this] { return done_; })) {
                  killed_ = true;
                  ::kill(pid, SIGKILL);
              }
          }) {}
    ~Watchdog() { Disarm(); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // Returns true when the child had to be killed.
    bool Disarm() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        disarmed_.notify_one();
        if (thread_.joinable()) {
            thread_.join();
        }
        return killed_;
    }

private:
    std::mutex mutex_;
    std::condition_variable disarmed_;
    bool done_ = false;
    std::atomic<bool> killed_ = false;
    std::thread thread_;
};

// The system's monotonic clock, the one the children print their display moment on.
std::int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Everything the child wrote to `fd` until it closed it.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[256];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            return text;
        }
    }
}

// Runs `program` with exactly `environment` and waits for it; it must print its display
// moment and end with status 0. Its standard error is discarded unless RZE_BENCH_VERBOSE is
// set. A program that prints no display moment (such as /bin/true) counts as displayed when
// it ends.
//
// Linux counts the memory of the spawning process into a child's peak until the exec, so the
// peak of a child never reads below this (small) benchmark's own; the summary shows that floor.
ChildRun RunChild(const std::string& program, const std::vector<std::string>& environment) {
    std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};
    std::vector<char*> envp;
    for (const std::string& entry : environment) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);

    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    if (std::getenv("RZE_BENCH_VERBOSE") == nullptr) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }

    const std::int64_t start = MonotonicNanoseconds();
    pid_t pid = 0;
    const int spawn_error =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    if (spawn_error != 0) {
        ::close(output[0]);
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(spawn_error));
    }
    Watchdog watchdog(pid);
    const std::string printed = ReadAll(output[0]);
    ::close(output[0]);
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            throw std::runtime_error("cannot wait for " + program + ": " + std::strerror(errno));
        }
    }
    const std::int64_t end = MonotonicNanoseconds();
    if (watchdog.Disarm()) {
        throw std::runtime_error(program + " displayed nothing within the time limit");
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(program + " ended with status " + std::to_string(status) +
                                 " (set RZE_BENCH_VERBOSE=1 to see its output)");
    }
    std::int64_t displayed = end;
    if (const std::size_t at = printed.rfind("displayed "); at != std::string::npos) {
        displayed = std::stoll(printed.substr(at + 10));
    }
    // ru_maxrss is in kilobytes on Linux.
    return {static_cast<double>(displayed - start) / 1e6, static_cast<double>(end - start) / 1e6,
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// A home folder of its own for the children, so that all see the same fresh desktop folders
// and the editor finds exactly the settings the scenario gives it.
class BenchHome {
public:
    BenchHome() : root_(fs::temp_directory_path() / ("rze-startup-" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        fs::create_directories(Home() / "Documents");
        fs::create_directories(Config());
        fs::create_directories(Home() / ".local" / "share");
        fs::create_directories(Home() / ".cache");
        fs::create_directories(Runtime());
        fs::permissions(Runtime(), fs::perms::owner_all, fs::perm_options::replace);
        WriteFile(Config() / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n");
    }
    ~BenchHome() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    BenchHome(const BenchHome&) = delete;
    BenchHome& operator=(const BenchHome&) = delete;

    fs::path Home() const { return root_ / "home"; }
    fs::path Config() const { return Home() / ".config"; }
    fs::path Runtime() const { return root_ / "runtime"; }
    fs::path Documents() const { return Home() / "Documents"; }
    fs::path SettingsFolder() const { return Config() / "Vessik"; }

    // No settings file and no frequency list file: the editor starts with the USA preset.
    // Start-up creates the settings folder, so it is removed before every run.
    void MakeFirstRun() const {
        fs::remove_all(SettingsFolder());
        fs::remove_all(Documents() / "Oru8_RadioFreq.cfg");
    }

    // A settings file from an earlier close, naming a full plan in the documents folder.
    void MakeReturningRun() const {
        const fs::path plan = Documents() / "Plan.cfg";
        std::string lines;
        for (const char bank : {'L', 'M', 'H'}) {
            for (int channel = 1; channel <= 9; ++channel) {
                lines += std::string(1, bank) + std::to_string(channel) + ":46" +
                         std::to_string(channel % 10) + "." + std::to_string(1000 + channel * 25) +
                         ",A\r\n";
            }
        }
        WriteFile(plan, lines);
        // A licence list of a few hundred frequencies and the recent files, as a user who has
        // worked with the editor has them.
        const fs::path licence = Documents() / "licence.txt";
        std::string granted;
        for (int i = 0; i < 400; ++i) {
            granted += "46" + std::to_string(i % 3) + "." + std::to_string(1000 + i * 25) + "\n";
        }
        WriteFile(licence, granted);
        WriteFile(SettingsFolder() / "RiriZazozErozide" / "Settings.ini",
                  "[FORM]\r\nLeft=120\r\nTop=80\r\nWidth=640\r\nHeight=520\r\n[OPTIONS]\r\n"
                  "SettingsFN=" +
                      plan.string() + "\r\n[LICENCE]\r\nLicenceList=" + licence.string() +
                      "\r\nBand=450-470\r\nRaster=12.5\r\n[RECENT]\r\nFile1=" + plan.string() +
                      "\r\n");
    }

    std::vector<std::string> Environment(const std::string& platform,
                                         const std::string& display) const {
        std::vector<std::string> environment{
            "PATH=/usr/local/bin:/usr/bin:/bin",
            "LANG=C.UTF-8",
            "HOME=" + Home().string(),
            "XDG_CONFIG_HOME=" + Config().string(),
            "XDG_DATA_HOME=" + (Home() / ".local" / "share").string(),
            "XDG_CACHE_HOME=" + (Home() / ".cache").string(),
            "XDG_RUNTIME_DIR=" + Runtime().string(),
            "XDG_DOCUMENTS_DIR=" + Documents().string(),
            "QT_QPA_PLATFORM=" + platform,
        };
        if (!display.empty()) {
            environment.push_back("DISPLAY=" + display);
        }
        return environment;
    }

private:
    fs::path root_;
};

// A private X server for the X11 runs, started once for all of them.
class XvfbServer {
public:
    XvfbServer() {
        if (::access("/usr/bin/Xvfb", X_OK) != 0 || std::getenv("RZE_BENCH_NO_XVFB") != nullptr) {
            return;
        }
        int display_pipe[2];
        if (::pipe(display_pipe) != 0) {
            return;
        }
        const std::string display_fd = std::to_string(display_pipe[1]);
        std::vector<std::string> args{"/usr/bin/Xvfb", "-displayfd", display_fd, "-screen", "0",
                                      "1280x1024x24",  "-nolisten",  "tcp",      "-noreset"};
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, display_pipe[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int error = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(display_pipe[1]);
        if (error != 0) {
            pid_ = 0;
            ::close(display_pipe[0]);
            return;
        }
        // Xvfb writes its display number once it accepts clients.
        std::string number;
        char c = 0;
        while (::read(display_pipe[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        ::close(display_pipe[0]);
        if (number.empty()) {
            Stop();
            return;
        }
        display_ = ":" + number;
    }
    ~XvfbServer() { Stop(); }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // Empty when no server is running.
    const std::string& Display() const { return display_; }

private:
    void Stop() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
            pid_ = 0;
        }
        display_.clear();
    }

    pid_t pid_ = 0;
    std::string display_;
};

enum class Scenario { kFirstRun, kReturningRun };

const char* ScenarioName(Scenario scenario) {
    return scenario == Scenario::kFirstRun ? "first run" : "with settings";
}

// The means of one benchmark's last run, for the summary.
struct Figures {
    ChildRun minimal;
    ChildRun text;
    ChildRun dialog;
    ChildRun editor;
    double TimeRatio() const { return editor.display_ms / dialog.display_ms; }
    double MinimalRatio() const { return editor.display_ms / minimal.display_ms; }
    double TextRatio() const { return text.display_ms / minimal.display_ms; }
    double ExtraMb() const { return editor.peak_mb - minimal.peak_mb; }
};

struct Setup {
    BenchHome home;
    XvfbServer xvfb;
    std::string minimal = ProgramPath("RZE_MINIMAL_QT_WINDOW", RZE_MINIMAL_QT_WINDOW);
    std::string text = ProgramPath("RZE_MINIMAL_QT_TEXT_WINDOW", RZE_MINIMAL_QT_TEXT_WINDOW);
    std::string dialog = ProgramPath("RZE_PLAIN_WARNING_DIALOG", RZE_PLAIN_WARNING_DIALOG);
    std::string editor = ProgramPath("RZE_EDITOR_STARTUP_PROBE", RZE_EDITOR_STARTUP_PROBE);
    std::map<std::string, Figures> figures;
};

Setup* g_setup = nullptr;

void Add(ChildRun& sum, const ChildRun& run) {
    sum.display_ms += run.display_ms;
    sum.exit_ms += run.exit_ms;
    sum.peak_mb += run.peak_mb;
}

ChildRun Mean(const ChildRun& sum, double runs) {
    return {sum.display_ms / runs, sum.exit_ms / runs, sum.peak_mb / runs};
}

// One iteration starts the three programs, in an order that turns each time so that none
// always runs on the caches another has just warmed. The iteration's time is the editor's,
// from its spawn to its warning displayed.
void BM_Startup(benchmark::State& state, const std::string& platform, Scenario scenario) {
    Setup& setup = *g_setup;
    const std::string display = platform == "xcb" ? setup.xvfb.Display() : "";
    const std::vector<std::string> environment = setup.home.Environment(platform, display);
    const auto prepare = [&] {
        if (scenario == Scenario::kFirstRun) {
            setup.home.MakeFirstRun();
        } else {
            setup.home.MakeReturningRun();
        }
    };
    const std::string* const programs[] = {&setup.minimal, &setup.text, &setup.dialog,
                                           &setup.editor};
    constexpr std::size_t kPrograms = std::extent_v<decltype(programs)>;

    // One untimed run of each first: the first start after a build reads everything from disk.
    for (const std::string* program : programs) {
        prepare();
        RunChild(*program, environment);
    }

    Figures sum;
    std::int64_t runs = 0;
    for (auto _ : state) {
        ChildRun results[kPrograms];
        for (std::size_t turn = 0; turn < kPrograms; ++turn) {
            const auto which = (turn + static_cast<std::size_t>(runs)) % kPrograms;
            prepare();
            results[which] = RunChild(*programs[which], environment);
        }
        state.SetIterationTime(results[3].display_ms / 1000);
        Add(sum.minimal, results[0]);
        Add(sum.text, results[1]);
        Add(sum.dialog, results[2]);
        Add(sum.editor, results[3]);
        ++runs;
    }
    if (runs == 0) {
        return;
    }
    const auto n = static_cast<double>(runs);
    const Figures mean{Mean(sum.minimal, n), Mean(sum.text, n), Mean(sum.dialog, n),
                       Mean(sum.editor, n)};
    state.counters["minimal_ms"] = mean.minimal.display_ms;
    state.counters["text_window_ms"] = mean.text.display_ms;
    state.counters["warning_dialog_ms"] = mean.dialog.display_ms;
    state.counters["editor_ms"] = mean.editor.display_ms;
    state.counters["time_ratio"] = mean.TimeRatio();
    state.counters["minimal_ratio"] = mean.MinimalRatio();
    state.counters["text_ratio"] = mean.TextRatio();
    state.counters["minimal_peak_MB"] = mean.minimal.peak_mb;
    state.counters["editor_peak_MB"] = mean.editor.peak_mb;
    state.counters["extra_peak_MB"] = mean.ExtraMb();
    setup.figures[platform + "/" + ScenarioName(scenario)] = mean;
}

void PrintSummary(const Setup& setup) {
    const ChildRun floor = RunChild("/bin/true", {});
    std::printf(
        "\nStart-up until displayed (the editor: its warning), means in ms; in brackets until the "
        "process has ended\n");
    std::printf("%-24s %17s %17s %17s %17s %6s %6s %8s %8s %6s  %s\n", "platform / scenario",
                "minimal", "text window", "warning dialog", "editor", "ratio", "min", "min MB",
                "edit MB", "+MB", "goals");
    for (const auto& [name, f] : setup.figures) {
        const bool time_ok = f.TimeRatio() <= kTimeRatioGoal;
        const bool memory_ok = f.ExtraMb() <= kMemoryGoalMb;
        std::printf("%-24s %7.1f (%7.1f) %7.1f (%7.1f) %7.1f (%7.1f) %7.1f (%7.1f) %6.2f %6.2f "
                    "%8.1f %8.1f %6.1f  time %s, memory %s\n",
                    name.c_str(), f.minimal.display_ms, f.minimal.exit_ms, f.text.display_ms,
                    f.text.exit_ms, f.dialog.display_ms, f.dialog.exit_ms, f.editor.display_ms,
                    f.editor.exit_ms, f.TimeRatio(), f.MinimalRatio(), f.minimal.peak_mb,
                    f.editor.peak_mb, f.ExtraMb(), time_ok ? "met" : "MISSED",
                    memory_ok ? "met" : "MISSED");
    }
    std::printf("ratio: editor / plain dialog with the warning's text; min: editor / minimal "
                "window.\nGoals: ratio <= %.2f, editor's extra peak memory <= %.0f MB. "
                "Peak memory reads at least the spawning benchmark's own, %.1f MB here.\n",
                kTimeRatioGoal, kMemoryGoalMb, floor.peak_mb);
}

} // namespace

int main(int argc, char** argv) {
    Setup setup;
    g_setup = &setup;
    std::vector<std::string> platforms{"offscreen"};
    if (!setup.xvfb.Display().empty()) {
        platforms.push_back("xcb");
    } else {
        std::printf("Xvfb is not available: X11 runs skipped\n");
    }
    for (const std::string& platform : platforms) {
        for (const Scenario scenario : {Scenario::kFirstRun, Scenario::kReturningRun}) {
            const std::string name =
                std::string("BM_Startup/") + platform + "/" +
                (scenario == Scenario::kFirstRun ? "first_run" : "with_settings");
            benchmark::RegisterBenchmark(name.c_str(), BM_Startup, platform, scenario)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->MinTime(3.0);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    try {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        PrintSummary(setup);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
