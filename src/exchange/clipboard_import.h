#pragma once

#include "channel_plan/cell_store.h"

#include <string_view>

namespace rze {

// Replaces the table with the numbers found in a text copied from another program: Clear All,
// then every number from 100 to 1000 MHz fills the next row from row 1 on. Commas, tabs, line
// ends, semicolons and spaces separate numbers; where the decimal separator is a comma, a comma
// between two digits belongs to the number instead. A token that is not a number raises
// ConversionError and leaves the table as it was.
void ImportText(CellStore& store, std::u16string_view text);

} // namespace rze
