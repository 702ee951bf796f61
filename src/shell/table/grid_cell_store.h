#pragma once

#include "channel_plan/cell_store.h"

// The channel table's four cell operations on the window's grid: the cells are the model's,
// the current row is the view's cursor.
namespace rze {

class ChannelGridView;

class GridCellStore final : public CellStore {
public:
    explicit GridCellStore(ChannelGridView& view) : view_(view) {}

    std::u16string Cell(int column, int row) const override;
    void SetCell(int column, int row, const std::u16string& text) override;
    int CurrentRow() const override;
    void SetCurrentRow(int row) override;

private:
    ChannelGridView& view_;
};

} // namespace rze
