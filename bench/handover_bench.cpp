// A later start handing its file to the running editor: the round trip of the handover alone
// (connect, message, answer), with the listener on a thread of its own as in the editor, and the
// refusal a first start meets when no editor runs. The goal behind it: a second start ends in
// less than half the time of a start of its own (rze_startup_bench measures those).
#include "platform/qt/editor_handover.h"

#include <QCoreApplication>
#include <QThread>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A channel name of the benchmark's own, never the user's.
std::u16string BenchChannelName() {
    return (std::filesystem::temp_directory_path() /
            ("rze-handover-bench-" + std::to_string(::getpid())))
        .u16string();
}

void BM_HandoverRoundTrip(benchmark::State& state) {
    const std::u16string name = BenchChannelName();
    QThread thread;
    thread.start();
    auto* listener = new rze::EditorHandoverListener(name);
    listener->moveToThread(&thread);
    bool listening = false;
    QMetaObject::invokeMethod(
        listener, [&] { listening = listener->Listen(); }, Qt::BlockingQueuedConnection);
    if (!listening) {
        state.SkipWithError("cannot listen");
    }
    const std::vector<std::u16string> paths = {u"/home/surveyor/plans/site north.cfg"};
    for (auto _ : state) {
        if (!rze::HandOverToRunningEditor(paths, 1000ms, name)) {
            state.SkipWithError("not answered");
            break;
        }
    }
    // Gone before the next run listens on the same name.
    QMetaObject::invokeMethod(
        listener, [listener] { delete listener; }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
}
BENCHMARK(BM_HandoverRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_HandoverWithoutEditor(benchmark::State& state) {
    const std::u16string name = BenchChannelName();
    for (auto _ : state) {
        benchmark::DoNotOptimize(rze::HandOverToRunningEditor({u"/a.cfg"}, 1000ms, name));
    }
}
BENCHMARK(BM_HandoverWithoutEditor)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
