// The text routines must cost time in proportion to the text: the time per byte for a text ten
// times longer should stay about the same.
#include "channel_plan/memory_cell_store.h"
#include "channel_plan/text_routines.h"
#include "exchange/clipboard_import.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <string_view>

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

// The file reader's cut of a line: the frequency field with the delimiters space, comma and tab,
// where only the comma occurs; each cut is a search through the rest of the line, so a whole
// text is cut one field at a time here, as lines are.
void BM_TokenLoopLines(benchmark::State& state) {
    std::u16string text;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        text += u"461.0250,A";
    }
    for (auto _ : state) {
        std::size_t tokens = 0;
        for (std::size_t at = 0; at < text.size(); at += 10) {
            std::u16string_view line = std::u16string_view(text).substr(at, 10);
            benchmark::DoNotOptimize(rze::ExtractToken(line, u" ,\t"));
            ++tokens;
        }
        benchmark::DoNotOptimize(tokens);
    }
    SetBytes(state, text.size());
}
BENCHMARK(BM_TokenLoopLines)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// Frequency texts separated by single spaces, as the clipboard import cuts them.
void BM_TokenLoopFrequencies(benchmark::State& state) {
    std::u16string text;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        text += u"461.0250 ";
    }
    for (auto _ : state) {
        std::u16string_view rest = text;
        while (!rest.empty()) {
            benchmark::DoNotOptimize(rze::ExtractToken(rest, u" "));
        }
    }
    SetBytes(state, text.size());
}
BENCHMARK(BM_TokenLoopFrequencies)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// A text of `characters` characters made by repeating `piece`.
std::u16string Repeated(std::u16string_view piece, std::int64_t characters) {
    std::u16string text;
    text.reserve(static_cast<std::size_t>(characters) + piece.size());
    while (text.size() < static_cast<std::size_t>(characters)) {
        text += piece;
    }
    return text;
}

// One cut with the default delimiters from a text where only the comma, tried third, occurs,
// at the very end: the space and the semicolon are searched through the whole text.
void BM_ExtractTokenOneCut(benchmark::State& state) {
    const std::u16string text = Repeated(u"461.0250", state.range(0)) + u",A";
    for (auto _ : state) {
        std::u16string_view source = text;
        benchmark::DoNotOptimize(rze::ExtractToken(source, {}));
        benchmark::DoNotOptimize(source);
    }
    SetBytes(state, text.size());
}
BENCHMARK(BM_ExtractTokenOneCut)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

// A long run of digits with a thousands separator every three digits.
void BM_DigitRunText(benchmark::State& state) {
    const std::u16string text = u" " + Repeated(u"123,", state.range(0)) + u"xyz";
    for (auto _ : state) {
        benchmark::DoNotOptimize(rze::DigitRunText(text));
    }
    SetBytes(state, text.size());
}
BENCHMARK(BM_DigitRunText)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

void BM_NumericPrefix(benchmark::State& state) {
    const std::u16string text = u" 461." + Repeated(u"025,", state.range(0)) + u" MHz";
    for (auto _ : state) {
        benchmark::DoNotOptimize(rze::NumericPrefix(text));
    }
    SetBytes(state, text.size());
}
BENCHMARK(BM_NumericPrefix)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

// A run too long for 32 bits: read whole, then refused.
void BM_StrToIntOrZero(benchmark::State& state) {
    const std::u16string text = Repeated(u"123,", state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(rze::StrToIntOrZero(text));
    }
    SetBytes(state, text.size());
}
BENCHMARK(BM_StrToIntOrZero)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

// A number with very many digits (and thousands separators) that lies within range.
void BM_LocaleStrToFloat(benchmark::State& state) {
    const std::u16string text = u"461." + Repeated(u"025,", state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(rze::LocaleStrToFloat(text));
    }
    SetBytes(state, text.size());
}
BENCHMARK(BM_LocaleStrToFloat)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

void BM_StrToFloatOr(benchmark::State& state) {
    const std::u16string text = u" 461." + Repeated(u"025,", state.range(0)) + u" MHz";
    for (auto _ : state) {
        benchmark::DoNotOptimize(rze::StrToFloatOr(text, 0));
    }
    SetBytes(state, text.size());
}
BENCHMARK(BM_StrToFloatOr)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

// The whole clipboard import on a spreadsheet-like text: every separator kind, values in and
// out of range, far more than 27 of them.
void BM_ImportText(benchmark::State& state) {
    const std::u16string text =
        Repeated(u"461.025,\t462.5;\r\n 463  50\t\t464.1,,465\r\n", state.range(0));
    for (auto _ : state) {
        rze::MemoryCellStore store;
        rze::ImportText(store, text);
        benchmark::DoNotOptimize(store);
    }
    SetBytes(state, text.size());
}
BENCHMARK(BM_ImportText)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

} // namespace
