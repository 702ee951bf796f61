// Save over a plan with and without keeping its earlier version first. The goal: a Save with
// its version costs no more than 1.5 times a Save without. The files are written in the folder
// RZE_BENCH_FOLDER names (the current folder by default), so that the disk's syncs count as
// they do for a user's plan: a temporary folder in memory would hide them.
#include "channel_plan/channel_table.h"
#include "channel_plan/memory_cell_store.h"
#include "exchange/frequency_file.h"
#include "exchange/status_sink.h"
#include "support/plan_versions.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A folder of its own under RZE_BENCH_FOLDER, removed with everything in it.
class BenchFolder {
public:
    BenchFolder() {
        const char* base = std::getenv("RZE_BENCH_FOLDER");
        path_ = fs::absolute(base != nullptr ? fs::path(base) : fs::current_path()) /
                ("rze-save-bench-" + std::to_string(::getpid()));
        fs::create_directories(path_);
    }
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Two plans told apart by L1, so that each Save replaces the plan with other bytes and has a
// new version to keep.
void SetPlan(rze::MemoryCellStore& store, bool second) {
    rze::USAStandard(store);
    rze::SetRowText(store, 1, second ? u"462.5000" : u"462.5250");
}

void Save(benchmark::State& state, bool keep_version) {
    BenchFolder folder;
    const std::u16string plan = (folder.path() / "plan.cfg").u16string();
    const rze::VersionStore versions((folder.path() / "data").u16string());
    // Other plans' versions in the store, which keeping one looks through for the size limit.
    for (int other = 0; other < state.range(0); ++other) {
        const fs::path path = folder.path() / ("other" + std::to_string(other) + ".cfg");
        std::ofstream(path) << "L1:461.0250,A\r\n";
        (void)versions.KeepBeforeSave(path.u16string());
    }
    rze::MemoryCellStore tables[2];
    SetPlan(tables[0], false);
    SetPlan(tables[1], true);
    rze::NullStatusSink status;
    rze::SaveFrequencyList(tables[1], plan, status);
    bool second = false;
    for (auto _ : state) {
        if (keep_version) {
            benchmark::DoNotOptimize(versions.KeepBeforeSave(plan));
        }
        rze::SaveFrequencyList(tables[second ? 1 : 0], plan, status);
        second = !second;
    }
}

void BM_Save(benchmark::State& state) {
    Save(state, false);
}
void BM_SaveWithVersion(benchmark::State& state) {
    Save(state, true);
}

// The argument: how many other plans have versions in the store. Enough iterations that the
// plan reaches its 50 versions and each Save then also drops its oldest.
BENCHMARK(BM_Save)->Arg(0)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveWithVersion)->Arg(0)->Arg(100)->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace
