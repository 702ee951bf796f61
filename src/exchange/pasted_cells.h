#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A text pasted into the channel table, as a spreadsheet copies a column or a row: cells cut at
// tabs and line ends (CR LF, LF or CR), each trimmed. Line ends and empty cells after the last
// cell that holds text are no cells: a copied column ends with a line end.
namespace rze {

struct PastedCells {
    // The first cells, at most as many as there was room for.
    std::vector<std::u16string> values;
    // The cells after those.
    std::size_t left_out = 0;

    // One cell at most: the text holds no tab or line end before its last text.
    bool IsSingleValue() const { return values.size() + left_out <= 1; }
};

// Cuts `text` into cells; keeps the first `room` of them. Holds no more than `room` values
// whatever the length of the text.
PastedCells CutPastedCells(std::u16string_view text, std::size_t room);

// What a paste of several cells from row `first_row` on says it did: "Pasted 3 values from row
// 2", then how many are no valid frequency, how many found the table full, and the notes on the
// first few that a "." made another number.
std::u16string PasteSummaryText(const PastedCells& pasted, int first_row);

} // namespace rze
