// "rze check" over a fleet's worth of frequency list files, run in-process.

#include "cli/rze_cli.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A folder of plans as the editor saves them, some with a hand-edited error.
class Fleet {
public:
    // Each file gets 27 lines, banks L, M, H times channels 1 to 9; L and M lines vary by file, so
    // for f = 3, M2 reads 463.1050. Files with f % 50 == 7 (7, 57, 107 and so on) get the odd H5
    // line: 20 of the 1000.
    explicit Fleet(int files) {
        folder_ = fs::temp_directory_path() / ("rze-fleet-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        for (int f = 0; f < files; ++f) {
            const fs::path path = folder_ / ("plan" + std::to_string(f) + ".cfg");
            std::ofstream out(path, std::ios::binary);
            for (const char bank : {'L', 'M', 'H'}) {
                for (int channel = 1; channel <= 9; ++channel) {
                    if (f % 50 == 7 && bank == 'H' && channel == 5) {
                        out << "H5:46l.0250,A\r\n";
                    } else if (bank == 'H') {
                        out << bank << channel << ":461.0000,U\r\n";
                    } else {
                        out << bank << channel << ":46" << f % 10 << '.' << 1000 + channel * 25
                            << ",A\r\n";
                    }
                }
            }
            // args_ starts as "check", so after the loop it is the whole argument list: the
            // command, then every path.
            args_.push_back(path.string());
        }
    }
    ~Fleet() { fs::remove_all(folder_); }
    Fleet(const Fleet&) = delete;
    Fleet& operator=(const Fleet&) = delete;

    const std::vector<std::string>& CheckArgs() const { return args_; }

private:
    fs::path folder_;
    std::vector<std::string> args_{"check"};
};

void BM_RzeCheckThousandFiles(benchmark::State& state) {
    // The fleet is written once, outside the timed loop.
    const Fleet fleet(1000);
    std::istringstream in;
    for (auto _ : state) {
        // Fresh streams each iteration, so output from earlier runs does not pile up in them.
        std::ostringstream out;
        std::ostringstream err;
        benchmark::DoNotOptimize(rze::RunRze(fleet.CheckArgs(), in, out, err));
        benchmark::DoNotOptimize(out.str().size());
    }
    // One item per file checked.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RzeCheckThousandFiles)->Unit(benchmark::kMillisecond);

} // namespace
