#pragma once

#include <string>

// What the import of numbers from a text does with each number, and how its messages say why
// it left one out.
namespace rze {

// The numbers the import takes, in MHz; the valid frequencies lie within them.
inline constexpr long double kLowestImported = 100.0L;
inline constexpr long double kHighestImported = 1000.0L;

enum class ImportOutcome {
    kPlaced,      // it filled a row
    kOutOfRange,  // outside 100 to 1000 MHz: left out
    kAfterLastRow // in the range, but the table was full: left out
};

// Why a number was left out: "outside 100 to 1000 MHz", "the table ends at row 27"; empty for
// kPlaced.
std::u16string LeftOutReason(ImportOutcome outcome);

} // namespace rze
