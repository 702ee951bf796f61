#include "pasted_cells.h"

#include "base/text_basics.h"

namespace rze {

namespace {

bool EndsCell(char16_t c) {
    return c == u'\t' || c == u'\n' || c == u'\r';
}

} // namespace

PastedCells CutPastedCells(std::u16string_view text, std::size_t room) {
    PastedCells cells;
    // Empty cells seen since the last cell with text; they count only once text follows.
    std::size_t empty_cells = 0;
    auto add = [&](std::u16string_view cell) {
        if (cells.values.size() < room) {
            cells.values.emplace_back(cell);
        } else {
            ++cells.left_out;
        }
    };
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = begin;
        while (end < text.size() && !EndsCell(text[end])) {
            ++end;
        }
        const std::u16string_view cell = TrimView(text.substr(begin, end - begin));
        if (cell.empty()) {
            ++empty_cells;
        } else {
            for (; empty_cells > 0; --empty_cells) {
                add({});
            }
            add(cell);
        }
        // CR LF ends one cell.
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n') {
            ++end;
        }
        begin = end + 1;
    }
    return cells;
}

} // namespace rze
