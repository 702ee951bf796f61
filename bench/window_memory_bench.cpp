// The memory a second editor window adds once both are shown and idle: the resident set after
// the first window has settled, and again after the second has. The goal: under 5 MB. The
// windows are the program's own, made as a second plan opens, on the offscreen platform, with
// the settings in a private folder and the warning left out.

#include "platform/qt/desktop_services.h"
#include "platform/resident_memory.h"
#include "shell/commands/clipboard_source.h"
#include "shell/program/editor_windows.h"
#include "shell/window/main_window.h"
#include "shell/window/startup_services.h"

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

constexpr double kGoalMb = 5.0;

// Lets the windows show and paint, and the event queue run dry.
void Settle() {
    QEventLoop loop;
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
}

double ResidentMb() {
    return static_cast<double>(rze::ResidentBytes().value_or(0)) / (1024.0 * 1024.0);
}

void BM_SecondWindowMemory(benchmark::State& state) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    double added_total = 0;
    for (auto _ : state) {
        rze::DesktopServices desktop;
        rze::QtClipboardSource clipboard;
        rze::StartupServices startup{desktop.folders(),
                                     rze::DriveServices{desktop.files(), desktop.volumes()},
                                     desktop.screens(), [] {
                                     }};
        rze::EditorWindows windows({clipboard, startup});
        rze::TfRiri_UHF_Radio& first = windows.ShowFirst();
        Settle();
        const double one = ResidentMb();
        windows.NewWindow(first);
        Settle();
        const double two = ResidentMb();
        added_total += two - one;
        state.counters["one_window_mb"] = one;
    }
    const double added = added_total / static_cast<double>(state.iterations());
    state.counters["second_window_mb"] = added;
    state.counters["goal_mb"] = kGoalMb;
    state.counters["meets_goal"] = added < kGoalMb ? 1 : 0;
}
BENCHMARK(BM_SecondWindowMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
