#pragma once

#include <string>

namespace rze {

// The four operations the channel table needs from whatever holds its cells: the window's
// grid or an in-memory table. Columns and rows count from 0; row 0 and column 0 hold labels.
class CellStore {
public:
    virtual ~CellStore() = default;

    virtual std::u16string Cell(int column, int row) const = 0;
    virtual void SetCell(int column, int row, const std::u16string& text) = 0;
    // The row that holds the cursor, 1 to 27.
    virtual int CurrentRow() const = 0;
    // Moves the cursor to the row and brings it into view.
    virtual void SetCurrentRow(int row) = 0;
};

} // namespace rze
