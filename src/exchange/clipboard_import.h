#pragma once

#include "channel_plan/cell_store.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rze {

// The longest token the import takes. A number has a few dozen characters at most; a longer
// token ends the import with an error that names it ("Number %d is longer than 65536
// characters", counting the tokens of the text from 1), as no reading of it would be sound
// within bounded memory.
inline constexpr std::size_t kMaxImportTokenLength = 65536;

// Replaces the table with the numbers found in a text copied from another program: Clear All,
// then every number from 100 to 1000 MHz fills the next row from row 1 on. Commas, tabs, line
// ends, semicolons and spaces separate numbers; where the decimal separator is a comma, the
// comma belongs to the number instead. A token that is not a number raises ConversionError;
// the rows placed before it stay. Time is linear in the length of the text, and memory beyond
// the text is bounded (kMaxImportTokenLength).
void ImportText(CellStore& store, std::u16string_view text);

// ImportText for a text that arrives in pieces (standard input): the same rows and errors as
// ImportText on the pieces put together, holding no more than one token of the text at a time.
class TextImport {
public:
    // Runs Clear All.
    explicit TextImport(CellStore& store);

    // The next piece of the text; raises as ImportText does.
    void Add(std::u16string_view piece);

    // The text has ended; raises as ImportText does.
    void Finish();

private:
    enum class State {
        kBetween, // before a token, skipping blanks
        kPlain,   // in a token that is not quoted
        kQuoted,  // in a quoted token, after its opening quote
        kSkipOne, // after a closing quote, whose next character is consumed with it
    };

    void Take(char16_t c);
    void Grow(char16_t c);
    void EmitHeld(bool at_end);
    void Emit(std::u16string_view token);

    CellStore& store_;
    bool comma_separates_;
    State state_ = State::kBetween;
    bool ended_ = false;       // the first NUL or Finish ended the text
    bool after_space_ = false; // the last character was a separator: runs count as one
    char16_t quote_ = 0;
    std::u16string token_;    // the token being read (a quoted one without its quotes)
    bool held_ = false;       // token_ is complete but kept until it is known whether the
                              // text's end trims it
    std::int64_t tokens_ = 0; // tokens begun so far
    int row_;
};

} // namespace rze
