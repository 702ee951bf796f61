#pragma once

#include "channel_plan/cell_store.h"
#include "channel_plan/channel_table.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

// The 27 rows of a channel table as a list of texts, for the tests of the table and the files.
namespace rze::testing {

// The texts of rows 1 to 27.
inline std::vector<std::u16string> Rows(const CellStore& store) {
    std::vector<std::u16string> rows;
    for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
        rows.push_back(RowText(store, row));
    }
    return rows;
}

// Rows 1, 2, ... from a list of texts; the rows after them are left as they are.
inline void FillRows(CellStore& store, const std::vector<std::u16string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SetRowText(store, kFirstChannelRow + static_cast<int>(i), texts[i]);
    }
}

// The 27 texts when the given rows hold the given texts and the others are empty.
inline std::vector<std::u16string> SparseRows(const std::map<int, std::u16string>& set) {
    std::vector<std::u16string> rows(kLastChannelRow);
    for (const auto& [row, text] : set) {
        rows[static_cast<std::size_t>(row - kFirstChannelRow)] = text;
    }
    return rows;
}

} // namespace rze::testing
