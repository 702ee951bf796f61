#pragma once

#include "channel_plan/channel_table.h"

#include <string>

// What the import of numbers from a text does with each number, and how its messages say why
// it left one out.
namespace rze {

enum class ImportOutcome {
    kPlaced,      // it filled a row
    kOutOfRange,  // outside 100 to 1000 MHz: left out
    kAfterLastRow // in the range, but the table was full: left out
};

// Why a number was left out: "outside 100 to 1000 MHz, the import's range", "the table ends at
// row 27"; empty for kPlaced.
std::u16string LeftOutReason(ImportOutcome outcome);

} // namespace rze
