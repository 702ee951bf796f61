/*
 * Splits pasted clipboard text into trimmed cells, keeping only as many as the table has room for,
 * and words the status a paste of several cells shows. CutPastedCells counts the cells that do not
 * fit instead of storing them. PasteSummaryText checks each kept value with RowWarningFor,
 * counting those that drop their row and quoting up to three notes, then adds the left-out count
 * with the import's full-table reason.
 */
#include "pasted_cells.h"

#include "base/list_of.h"
#include "base/phrase.h"
#include "base/text_basics.h"
#include "channel_plan/dot_misreading.h"
#include "channel_plan/row_warning.h"
#include "channel_plan/short_reading.h"
#include "import_outcome.h"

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
    // Stores a cell while room remains and otherwise only counts it, so values never grows past
    // room.
    auto add = [&](std::u16string_view cell) {
        if (cells.values.size() < room) {
            cells.values.emplace_back(cell);
        } else {
            ++cells.left_out;
        }
    };
    std::size_t begin = 0;
    // The <= makes one more pass at the end of the text so the last cell, which has no terminator,
    // is read. For example, "a\t\tb\n" gives "a", "", "b": the empty piece after the final LF
    // stays pending and is never added.
    while (begin <= text.size()) {
        std::size_t end = begin;
        while (end < text.size() && !EndsCell(text[end])) {
            ++end;
        }
        const std::u16string_view cell = TrimView(text.substr(begin, end - begin));
        if (cell.empty()) {
            ++empty_cells;
        } else {
            // Empty cells held back are added only now that text follows, so they keep their place
            // between values.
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

std::u16string PasteSummaryText(const PastedCells& pasted, int first_row) {
    const auto count = [](std::size_t n) {
        return static_cast<std::int64_t>(n);
    };
    // The status is a sentence of clauses, each a whole phrase.
    std::u16string status = Say(
        RZE_COUNTED("PastedCells", "Pasted %n values from row %1", "Pasted %n value from row %1"),
        count(pasted.values.size()), {DecimalText(first_row)});
    std::size_t out_of_range = 0;
    std::vector<std::u16string> misreadings;
    for (const std::u16string& value : pasted.values) {
        // Values without a warning add neither a count nor a note.
        const RowWarning warning = RowWarningFor(value);
        if (warning == RowWarning::kNone) {
            continue;
        }
        // A value kept with its leading number alone is pasted, and named like a misreading.
        std::u16string note =
            DropsRow(warning) ? DotMisreadingNote(value) : ShortReadingNote(value);
        // Only a warning that drops the row counts as not a frequency; a shortened reading is
        // still pasted and only gets a note.
        if (DropsRow(warning)) {
            ++out_of_range;
        }
        // Only the first three non-empty notes in paste order are shown, while the count covers
        // every value.
        if (!note.empty() && misreadings.size() < 3) {
            misreadings.push_back(std::move(note));
        }
    }
    if (out_of_range > 0) {
        AddClause(status, Say(RZE_COUNTED("PastedCells", "%n values are not a frequency from %1",
                                          "%n value is not a frequency from %1"),
                              count(out_of_range), {ValidFreqRangeText()}));
    }
    // Cells beyond room never reached the table, so they get the reason the import gives for a
    // full table.
    if (pasted.left_out > 0) {
        AddClause(status,
                  Say(RZE_COUNTED("PastedCells", "%n values left out: %1", "%n value left out: %1"),
                      count(pasted.left_out), {LeftOutReason(ImportOutcome::kAfterLastRow)}));
    }
    for (const std::u16string& note : misreadings) {
        AddClause(status, note);
    }
    return status;
}

} // namespace rze
