// Peak memory and time of rze on inputs that are huge or hostile: a file of one 1.5 GB line of
// NUL bytes, a licence list of one 2 GB line of them, a frequency field of 200 million digits,
// and the import of 10 million numbers from standard input. Each run is a fresh rze process; its
// peak resident size comes from wait4 and is reported with the peak of an idle run (saving the
// preset) for comparison.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The inputs, made once in a temporary folder.
class Inputs {
public:
    Inputs() {
        folder_ = fs::temp_directory_path() / ("rze-memory-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    ~Inputs() { fs::remove_all(folder_); }
    Inputs(const Inputs&) = delete;
    Inputs& operator=(const Inputs&) = delete;

    // A file of `bytes` NUL bytes, made sparse.
    std::string NulLine(std::size_t bytes) {
        const fs::path path = folder_ / ("nul" + std::to_string(bytes) + ".cfg");
        if (!fs::exists(path)) {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(bytes)) != 0) {
                std::perror("nul line");
            }
            ::close(fd);
        }
        return path.string();
    }

    // "L1:" and `digits` digits and ",A".
    std::string DigitField(std::size_t digits) {
        const fs::path path = folder_ / ("digits" + std::to_string(digits) + ".cfg");
        if (!fs::exists(path)) {
            std::ofstream out(path, std::ios::binary);
            out << "L1:";
            const std::string block(1 << 20, '4');
            for (std::size_t left = digits; left > 0; left -= std::min(left, block.size())) {
                out.write(block.data(), static_cast<std::streamsize>(std::min(left, block.size())));
            }
            out << ",A\r\n";
        }
        return path.string();
    }

    // `count` numbers, one a line.
    std::string Numbers(std::size_t count) {
        const fs::path path = folder_ / ("numbers" + std::to_string(count) + ".txt");
        if (!fs::exists(path)) {
            std::ofstream out(path, std::ios::binary);
            for (std::size_t i = 0; i < count; ++i) {
                out << 400 + i % 500 << '.' << i % 1000 << '\n';
            }
        }
        return path.string();
    }

    std::string Output() const { return (folder_ / "out.cfg").string(); }

private:
    fs::path folder_;
};

Inputs& TheInputs() {
    static Inputs inputs;
    return inputs;
}

// Runs rze with the arguments and standard input from a file (or nothing); returns its peak
// resident size in bytes.
long RunRze(const std::vector<std::string>& args, const std::string& input) {
    std::vector<char*> argv;
    std::string program = RZE_BINARY;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int in = ::open(input.empty() ? "/dev/null" : input.c_str(), O_RDONLY);
        const int out = ::open("/dev/null", O_WRONLY);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    return usage.ru_maxrss * 1024L;
}

void Measure(benchmark::State& state, const std::vector<std::string>& args,
             const std::string& input = "") {
    static const long idle = RunRze({"save", "--preset", TheInputs().Output()}, "");
    long peak = 0;
    for (auto _ : state) {
        peak = std::max(peak, RunRze(args, input));
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / (1024 * 1024);
    state.counters["beyond_idle_MB"] = static_cast<double>(peak - idle) / (1024 * 1024);
}

void BM_IdleSavePreset(benchmark::State& state) {
    Measure(state, {"save", "--preset", TheInputs().Output()});
}

void BM_ShowNulLine(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0)) << 20;
    Measure(state, {"show", TheInputs().NulLine(bytes)});
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}

void BM_ShowDigitField(benchmark::State& state) {
    const auto digits = static_cast<std::size_t>(state.range(0)) << 20;
    Measure(state, {"show", TheInputs().DigitField(digits)});
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(digits));
}

void BM_ImportNumbers(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Measure(state, {"import", TheInputs().Output()}, TheInputs().Numbers(count));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(count));
}

// A licence list of one line of NUL bytes: refused once the line passes the length limit, in
// the time of that limit, however long the line.
void BM_CheckLicenceNulLine(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0)) << 20;
    // The plan the idle run saved; the list is refused before it is read.
    Measure(state, {"check", "--licence", TheInputs().NulLine(bytes), TheInputs().Output()});
}

BENCHMARK(BM_IdleSavePreset)->Unit(benchmark::kMillisecond)->Iterations(3);
// Sizes in MiB; time should grow in proportion, memory not at all.
BENCHMARK(BM_ShowNulLine)->Arg(150)->Arg(1536)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CheckLicenceNulLine)->Arg(2048)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ShowDigitField)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ImportNumbers)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
