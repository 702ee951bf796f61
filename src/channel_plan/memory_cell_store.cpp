/*
 * Cell and SetCell index a fixed 2×28 array with at(), so a column outside 0–1 or a row outside
 * 0–27 throws std::out_of_range.
 */
#include "memory_cell_store.h"

namespace rze {

std::u16string MemoryCellStore::Cell(int column, int row) const {
    return cells_.at(static_cast<std::size_t>(column)).at(static_cast<std::size_t>(row));
}

void MemoryCellStore::SetCell(int column, int row, const std::u16string& text) {
    cells_.at(static_cast<std::size_t>(column)).at(static_cast<std::size_t>(row)) = text;
}

void MemoryCellStore::SetCurrentRow(int row) {
    current_row_ = row;
}

} // namespace rze
