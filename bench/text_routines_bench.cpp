// The text routines must cost time in proportion to the text: the time per byte for a text ten
// times longer should stay about the same.
#include "channel_plan/text_routines.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

namespace {

void SetBytes(benchmark::State& state, std::size_t characters) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(characters * sizeof(char16_t)));
}

// A run of spaces collapsed to one space, two spaces at a time.
void BM_ReplaceAllTextSpaceRun(benchmark::State& state) {
    const std::u16string text(static_cast<std::size_t>(state.range(0)), u' ');
    for (auto _ : state) {
        std::u16string result = rze::ReplaceAllText(text, u"  ", u" ");
        benchmark::DoNotOptimize(result);
    }
    SetBytes(state, text.size());
}
BENCHMARK(BM_ReplaceAllTextSpaceRun)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond);

// Clipboard-like text: numbers with runs of blanks between them.
void BM_ReplaceAllTextMixed(benchmark::State& state) {
    std::u16string text;
    while (text.size() < static_cast<std::size_t>(state.range(0))) {
        text += u"461.0250     462.1250  464.5000 ";
    }
    for (auto _ : state) {
        std::u16string result = rze::ReplaceAllText(text, u"  ", u" ");
        benchmark::DoNotOptimize(result);
    }
    SetBytes(state, text.size());
}
BENCHMARK(BM_ReplaceAllTextMixed)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

// range(0) one-character tokens separated by commas, cut with the default delimiters: the
// space, tried first, occurs nowhere, which costs a plain search a scan of the whole rest.
void BM_TokenLoopCommas(benchmark::State& state) {
    std::u16string text;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        text += static_cast<char16_t>(u'0' + i % 10);
        text += u',';
    }
    for (auto _ : state) {
        rze::TokenCursor cursor(text, {});
        std::size_t tokens = 0;
        while (!cursor.Empty()) {
            benchmark::DoNotOptimize(cursor.Next());
            ++tokens;
        }
        benchmark::DoNotOptimize(tokens);
    }
    SetBytes(state, text.size());
}
BENCHMARK(BM_TokenLoopCommas)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

// Frequency texts separated by single spaces, as the clipboard import cuts them.
void BM_TokenLoopFrequencies(benchmark::State& state) {
    std::u16string text;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        text += u"461.0250 ";
    }
    for (auto _ : state) {
        rze::TokenCursor cursor(text, u" ");
        while (!cursor.Empty()) {
            benchmark::DoNotOptimize(cursor.Next());
        }
    }
    SetBytes(state, text.size());
}
BENCHMARK(BM_TokenLoopFrequencies)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
