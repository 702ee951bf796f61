/*
 * Copies the text of every channel row out of a CellStore and writes it back, placing row numbers
 * into array slots by subtracting kFirstChannelRow.
 */
#include "shell/document/table_snapshot.h"

#include <cstddef>

namespace rze {

namespace {

std::size_t IndexOf(int row) {
    // Row kFirstChannelRow goes to slot 0.
    return static_cast<std::size_t>(row - kFirstChannelRow);
}

} // namespace

RowTexts RowTextsOf(const CellStore& store) {
    RowTexts texts;
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        texts[IndexOf(row)] = RowText(store, row);
    }
    return texts;
}

TableSnapshot TableSnapshot::Take(const CellStore& store) {
    return {RowTextsOf(store), store.CurrentRow()};
}

void TableSnapshot::Restore(CellStore& store) const {
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        SetRowText(store, row, texts[IndexOf(row)]);
    }
    // The cursor moves only after all the texts are written.
    store.SetCurrentRow(current_row);
}

} // namespace rze
