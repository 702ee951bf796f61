/*
 * Passes the cell store's four operations to the window's grid: cell reads and writes go to the
 * view's model, and the current row is the view's cursor.
 */
#include "shell/table/grid_cell_store.h"

#include "shell/table/channel_grid_model.h"
#include "shell/table/channel_grid_view.h"

namespace rze {

std::u16string GridCellStore::Cell(int column, int row) const {
    return view_.Model().Cell(column, row);
}

void GridCellStore::SetCell(int column, int row, const std::u16string& text) {
    view_.Model().SetCell(column, row, text);
}

int GridCellStore::CurrentRow() const {
    return view_.CurrentRow();
}

void GridCellStore::SetCurrentRow(int row) {
    view_.SetCurrentRow(row);
}

} // namespace rze
