#pragma once

#include "import_outcome.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Where "," is not the decimal separator, the import takes every comma for a separator, one
// between two digits too: "462,550" gives the numbers 462 and 550, not the one frequency its
// writer may have meant. The import keeps that reading, as a list of numbers copied from another
// program needs it, and names it with what became of each number, so that no row holds a value
// the user did not see coming. A comma after the decimal separator of its number
// ("461.025,462.55") cannot be part of that number, and splits nothing that needs a word.
namespace rze {

// The numbers of a text that commas between digits join ("462,550"), gathered one at a time.
// Holds a bounded part of the text, however long it is.
class CommaSplit {
public:
    // Forgets the numbers gathered; the next one added begins a new text.
    void Clear();

    // The next number of the text, as the text gives it, and what the import did with it;
    // `row` is the row it filled, if placed.
    void Add(std::u16string_view token, long double value, ImportOutcome outcome, int row);

    // More than one number: a comma between digits split the text.
    bool IsSplit() const { return count_ > 1; }

    // The rows its numbers filled.
    const std::vector<int>& Rows() const { return rows_; }

    // "\"462,550\" was read as 2 numbers, 462 and 550, because \",\" separates numbers here:
    // write one frequency as 462.550", naming each number left out and why. Only for a split
    // text.
    std::u16string Note() const;

private:
    struct Reading {
        long double value;
        ImportOutcome outcome;
    };

    std::u16string Advice() const;

    std::u16string text_;           // the text, at most ConversionError::kMaxQuotedLength
    bool cut_ = false;              // characters of the text are missing from text_
    std::vector<Reading> readings_; // the first few numbers
    std::int64_t count_ = 0;        // all of them
    std::vector<int> rows_;
};

// "2 more texts with a comma between digits were read as several numbers", for the split texts
// whose notes are not shown.
std::u16string MoreCommaSplitsText(std::int64_t count);

} // namespace rze
