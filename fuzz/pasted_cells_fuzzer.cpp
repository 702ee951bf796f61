// The cells of a text pasted into the table, on arbitrary text and room: never more values than
// room, each trimmed and free of the characters that end cells, and the values with the count
// left out are the cells of the plain rule (cut at tab, LF, CR and CR LF, trim, drop the empty
// cells at the end). For texts of moderate length the values are those of the plain rule.
//
// Input: a byte giving the room (0 to 31), then the text (bytes as TextFromBytes says).
#include "base/text_basics.h"
#include "exchange/pasted_cells.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rze::fuzz {
namespace {

constexpr std::size_t kLiteralLimit = 4096;

bool EndsCell(char16_t c) {
    return c == u'\t' || c == u'\n' || c == u'\r';
}

// The cells as the rule reads: every cell, trimmed, without the empty ones at the end.
std::vector<std::u16string> LiteralCells(std::u16string_view text) {
    std::vector<std::u16string> cells(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!EndsCell(text[i])) {
            cells.back() += text[i];
            continue;
        }
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            ++i;
        }
        cells.emplace_back();
    }
    for (std::u16string& cell : cells) {
        cell = Trim(cell);
    }
    while (!cells.empty() && cells.back().empty()) {
        cells.pop_back();
    }
    return cells;
}

void CheckCells(std::size_t room, const std::u16string& text) {
    const std::string where = "room " + std::to_string(room) + " text " + Show(text);
    const PastedCells pasted = CutPastedCells(text, room);
    RZE_FUZZ_CHECK(pasted.values.size() <= room, where);
    RZE_FUZZ_CHECK(pasted.left_out == 0 || pasted.values.size() == room,
                   where + " left out cells while there was room");
    for (const std::u16string& value : pasted.values) {
        for (const char16_t c : value) {
            RZE_FUZZ_CHECK(!EndsCell(c), where + " value " + Show(value));
        }
        RZE_FUZZ_CHECK(Trim(value) == value, where + " value not trimmed " + Show(value));
    }
    if (!pasted.values.empty()) {
        RZE_FUZZ_CHECK(!pasted.values.front().empty() || pasted.values.size() > 1 ||
                           pasted.left_out > 0,
                       where + " a lone empty value");
    }
    if (text.size() <= kLiteralLimit) {
        std::vector<std::u16string> cells = LiteralCells(text);
        const std::size_t total = cells.size();
        if (cells.size() > room) {
            cells.resize(room);
        }
        RZE_FUZZ_CHECK(pasted.values == cells, where + " values differ from the rule");
        RZE_FUZZ_CHECK(pasted.values.size() + pasted.left_out == total,
                       where + " count differs from the rule");
        RZE_FUZZ_CHECK(pasted.IsSingleValue() == (total <= 1), where + " single value");
    }
}

} // namespace
} // namespace rze::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rze::fuzz;
    ByteReader input(data, size);
    const std::size_t room = input.Byte() % 32;
    CheckCells(room, TextFromBytes(input.Rest()));
    return 0;
}
