#pragma once

#include "channel_plan/cell_store.h"
#include "channel_plan/channel_table.h"

#include <array>
#include <string>

// The channel table at one moment, as an undo step keeps it: the texts of rows 1 to 27 and the
// row of the cursor.
namespace rze {

// Texts of rows 1 to 27; [0] is row 1.
using RowTexts = std::array<std::u16string, kLastChannelRow>;

RowTexts RowTextsOf(const CellStore& store);

struct TableSnapshot {
    RowTexts texts;
    int current_row = kFirstChannelRow;

    static TableSnapshot Take(const CellStore& store);
    // Writes the texts back and moves the cursor to the row.
    void Restore(CellStore& store) const;
};

} // namespace rze
