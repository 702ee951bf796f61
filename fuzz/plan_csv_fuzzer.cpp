// The CSV reader of plans on arbitrary text: it raises nothing but PlanCsvError, at a line
// between 1 and the text's line count plus one; the text fed in two pieces, cut anywhere, reads
// as the whole text does; every channel it gives lies within 100 to 800 MHz; and the table
// written from those channels reads back as channels that CompareChannels finds equal.
//
// Input: a byte choosing where to cut, then the text (bytes as TextFromBytes says).
#include "base/errors.h"
#include "channel_plan/channel_table.h"
#include "exchange/plan_csv.h"
#include "exchange/receiver_channels.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rze::fuzz {
namespace {

struct Outcome {
    std::optional<ReceiverChannels> channels;
    std::int64_t error_line = 0;
    std::u16string error;
};

Outcome Read(std::u16string_view first, std::u16string_view second) {
    Outcome outcome;
    PlanCsvParser parser;
    try {
        parser.Add(first);
        parser.Add(second);
        outcome.channels = parser.Finish();
    } catch (const PlanCsvError& error) {
        outcome.error_line = error.line();
        outcome.error = error.message();
    }
    return outcome;
}

void CheckPlanCsv(std::size_t cut, const std::u16string& text) {
    const Outcome whole = Read(text, u"");
    const Outcome pieces =
        Read(std::u16string_view(text).substr(0, cut), std::u16string_view(text).substr(cut));
    RZE_FUZZ_CHECK(whole.channels == pieces.channels && whole.error == pieces.error &&
                       whole.error_line == pieces.error_line,
                   Show(text) + " cut at " + std::to_string(cut));
    if (!whole.channels) {
        RZE_FUZZ_CHECK(whole.error_line >= 1 &&
                           whole.error_line <= LineCount(std::u16string_view(text)),
                       Show(text) + " line " + std::to_string(whole.error_line));
        return;
    }
    std::u16string written;
    for (const auto& channel : *whole.channels) {
        RZE_FUZZ_CHECK(!channel || IsValidFreq(*channel), Show(text));
    }
    for (const auto& line : PlanCsvLines(*whole.channels)) {
        written += line + u"\r\n";
    }
    const Outcome again = Read(written, u"");
    RZE_FUZZ_CHECK(again.channels && CompareChannels(*whole.channels, *again.channels).empty(),
                   Show(text) + " wrote " + Show(written));
}

} // namespace
} // namespace rze::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rze::fuzz;
    if (size < 1) {
        return 0;
    }
    ByteReader input(data, size);
    const std::uint8_t cut = input.Byte();
    const std::u16string text = TextFromBytes(input.Rest());
    CheckPlanCsv(text.empty() ? 0 : cut % (text.size() + 1), text);
    return 0;
}
