// ReadFreq on a large frequency list file against merely reading the file's lines, for lines as
// the program writes them ("M4:461.0250,A") and for lines written by hand with blanks
// (" M4: 461.0250 A").

#include "channel_plan/memory_cell_store.h"
#include "exchange/frequency_file.h"
#include "exchange/status_sink.h"
#include "platform/text_file.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

namespace fs = std::filesystem;

// Written and Spaced choose between the two snprintf formats below; Spaced also adds "-spaced" to
// the folder name, so both styles of one size can exist side by side.
enum class LineStyle { Written, Spaced };

// A generated file of lines such as "M4:461.0250,A", in a folder of its own that goes with it.
class GeneratedFile {
public:
    GeneratedFile(long lines, LineStyle style) {
        const char* const format =
            style == LineStyle::Written ? "%c%ld:%.4f,%c\r\n" : " %c%ld: %.4f %c\r\n";
        // The folder name holds the process id and the line count, so separate runs of the program
        // and separate sizes never share a folder.
        folder_ = fs::temp_directory_path() /
                  ("rze-bench-" + std::to_string(::getpid()) + "-" + std::to_string(lines) +
                   (style == LineStyle::Written ? "" : "-spaced"));
        fs::create_directories(folder_);
        const fs::path file = folder_ / "plan.cfg";
        std::ofstream out(file, std::ios::binary);
        char line[32];
        for (long i = 0; i < lines; ++i) {
            // Banks cycle L, M, H; channels run 1 to 9 and repeat every 27 lines; frequencies step
            // by 0.0125 MHz and repeat every 16000 lines; every tenth line has flag U. For i = 9:
            // bank L, channel 9 / 3 % 9 + 1 = 4, 400.1125 MHz, flag U.
            const char bank = "LMH"[i % 3];
            const long channel = i / 3 % 9 + 1;
            const double mhz = 400.0 + static_cast<double>(i % 16000) * 0.0125;
            const char flag = i % 10 == 9 ? 'U' : 'A';
            const int n = std::snprintf(line, sizeof line, format, bank, channel, mhz, flag);
            out.write(line, n);
        }
        path_ = file.u16string();
        // The size is read back from the file, so the bytes counted per iteration include the CRLF
        // endings exactly as written.
        bytes_ = static_cast<std::int64_t>(fs::file_size(file));
    }
    ~GeneratedFile() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    GeneratedFile(const GeneratedFile&) = delete;
    GeneratedFile& operator=(const GeneratedFile&) = delete;

    const std::u16string& path() const { return path_; }
    std::int64_t bytes() const { return bytes_; }

private:
    fs::path folder_;
    std::u16string path_;
    std::int64_t bytes_ = 0;
};

// Each size and style is written once per run of the benchmark program.
const GeneratedFile& FileWithLines(long lines, LineStyle style = LineStyle::Written) {
    // Files stay in this map until the program ends, when their destructors remove the folders;
    // the benchmarks call this before their timed loops, so generating a file is never timed.
    static std::map<std::pair<long, LineStyle>, std::unique_ptr<GeneratedFile>> files;
    auto& file = files[{lines, style}];
    if (!file) {
        file = std::make_unique<GeneratedFile>(lines, style);
    }
    return *file;
}

// The baseline: lines are only read, not parsed, so BM_ReadFreq minus this is the cost of parsing
// and storing.
void BM_ReadLinesOnly(benchmark::State& state) {
    const GeneratedFile& file = FileWithLines(state.range(0));
    for (auto _ : state) {
        rze::TextFileReader reader(file.path());
        std::u16string line;
        std::size_t count = 0;
        while (reader.ReadLine(line, rze::kMaxLineLength, true) != rze::LineRead::kEnd) {
            ++count;
        }
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(state.iterations() * file.bytes());
}

void ReadFreqOn(benchmark::State& state, const GeneratedFile& file) {
    rze::NullStatusSink status;
    for (auto _ : state) {
        // A new store each iteration, so every ReadFreq fills an empty store rather than one a
        // previous iteration filled.
        rze::MemoryCellStore store;
        rze::ReadFreq(store, file.path(), status);
        benchmark::DoNotOptimize(store);
    }
    state.SetBytesProcessed(state.iterations() * file.bytes());
}

void BM_ReadFreq(benchmark::State& state) {
    ReadFreqOn(state, FileWithLines(state.range(0)));
}

void BM_ReadFreqSpacedLines(benchmark::State& state) {
    ReadFreqOn(state, FileWithLines(state.range(0), LineStyle::Spaced));
}

BENCHMARK(BM_ReadLinesOnly)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFreq)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFreqSpacedLines)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
