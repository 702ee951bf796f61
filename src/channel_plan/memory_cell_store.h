#pragma once

#include "cell_store.h"

#include <array>

namespace rze {

// A channel table held in memory: 2 columns, 28 rows, the cursor on row 1.
class MemoryCellStore final : public CellStore {
public:
    std::u16string Cell(int column, int row) const override;
    void SetCell(int column, int row, const std::u16string& text) override;
    int CurrentRow() const override { return current_row_; }
    void SetCurrentRow(int row) override;

private:
    std::array<std::array<std::u16string, 28>, 2> cells_;
    int current_row_ = 1;
};

} // namespace rze
