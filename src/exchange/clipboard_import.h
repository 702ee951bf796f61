#pragma once

#include "channel_plan/cell_store.h"
#include "comma_split.h"
#include "import_outcome.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rze {

// The longest token the import takes. A number has a few dozen characters at most; a longer
// token ends the import with an error that names it ("Number %d is longer than 65536
// characters", counting the tokens of the text from 1), as no reading of it would be sound
// within bounded memory.
inline constexpr std::size_t kMaxImportTokenLength = 65536;

// What an import left out, for the message that follows it.
struct ImportSummary {
    // Rows filled.
    std::size_t placed = 0;
    // Numbers outside 100 to 1000 MHz.
    std::size_t out_of_range = 0;
    // Numbers in the range that found the table full.
    std::size_t after_last_row = 0;
    // For the first few numbers left out that a "." made another number (DotMisreadingNote).
    std::vector<std::u16string> misreadings;
    // Texts that a comma between digits split into several numbers (CommaSplit), and the notes
    // on the first few of them.
    std::size_t comma_splits = 0;
    std::vector<std::u16string> comma_notes;
    // The rows filled from such texts, each with the note on its text, in the order of the rows.
    struct RowNote {
        int row = 0;
        std::u16string note;
        bool operator==(const RowNote&) const = default;
    };
    std::vector<RowNote> row_notes;
    // The line (counted from 1) of the first NUL, which ends the text, and whether anything but
    // blanks followed it there: text the import never read.
    std::int64_t nul_line = 0;
    bool text_after_nul = false;
};

// One number of the text and what the import did with it, for a caller that names each.
struct ImportedNumber {
    using Outcome = ImportOutcome; // kPlaced: it filled row `row`
    std::int64_t number = 0;       // counting the numbers of the text from 1
    std::u16string_view token;     // as the text gives it
    long double value = 0;
    Outcome outcome = Outcome::kPlaced;
    int row = 0;
};

// Told of each number as the import reads it.
using ImportWatcher = std::function<void(const ImportedNumber&)>;

// Told of the note on each text that a comma between digits split (CommaSplit), once the
// numbers of that text are read, with the line of the text the split one begins on (from 1;
// LF, CR LF and a lone CR each end a line).
using CommaSplitWatcher = std::function<void(std::int64_t line, const std::u16string& note)>;

// What Import says it did: "Imported 3 values", then what it left out and why ("; 1 value left
// out: outside 100 to 1000 MHz", "; 2 values left out: the table ends at row 27"), the notes
// on numbers a "." made, and those on texts a comma between digits split.
std::u16string ImportSummaryText(const ImportSummary& summary);

// Replaces the table with the numbers found in a text copied from another program: Clear All,
// then every number from 100 to 1000 MHz fills the next row from row 1 on. Commas, tabs, line
// ends, semicolons and spaces separate numbers; where the decimal separator is a comma, a comma
// between two digits belongs to the number instead. Elsewhere such a comma separates numbers
// too, and the summary names each text it split (CommaSplit). A token that is not a number raises
// ConversionError and leaves the table as it was. Time is linear in the length of the text, and
// memory beyond the text is bounded (kMaxImportTokenLength).
ImportSummary ImportText(CellStore& store, std::u16string_view text);

// ImportText for a text that arrives in pieces (standard input): the same rows and errors as
// ImportText on the pieces put together, holding no more than one token of the text and the
// texts of the 27 rows at a time. The table changes only in Finish, once the whole text is read.
class TextImport {
public:
    // `watcher`, when given, is told of each number as it is read; `splits` of each text that
    // a comma between digits split.
    explicit TextImport(CellStore& store, ImportWatcher watcher = {},
                        CommaSplitWatcher splits = {});

    // The next piece of the text; raises as ImportText does.
    void Add(std::u16string_view piece);

    // The text has ended: Clear All, then the rows found. Raises as ImportText does, and then
    // leaves the table as it was.
    void Finish();

    // What the text has given so far.
    const ImportSummary& Summary() const { return summary_; }

private:
    enum class State {
        kBetween, // before a token, skipping blanks
        kPlain,   // in a token that is not quoted
        kQuoted,  // in a quoted token, after its opening quote
        kSkipOne, // after a closing quote, whose next character is consumed with it
    };

    void Feed(char16_t c);
    void Take(char16_t c);
    void Grow(char16_t c);
    void EmitHeld(bool at_end);
    void Emit(std::u16string_view token);
    // Names the text gathered in split_ when a comma split it, and starts a new one.
    void CloseSplit();

    CellStore& store_;
    ImportWatcher watcher_;
    CommaSplitWatcher split_watcher_;
    bool comma_separates_;
    char16_t decimal_;
    State state_ = State::kBetween;
    bool ended_ = false;          // the first NUL or Finish ended the text
    bool after_space_ = false;    // the last character was a separator: runs count as one
    std::int64_t line_ = 1;       // the line of the character fed now
    std::int64_t token_line_ = 1; // the line the token being read, or held, begins on
    std::int64_t split_line_ = 1; // the line the text in split_ begins on
    char16_t previous_ = 0;       // the last character of the text fed
    bool pending_comma_ = false;  // a comma after a digit: a decimal comma if a digit follows
    // Where commas separate numbers: the last character was a comma after a digit of a number
    // without a decimal separator, so a digit after it joins the next token to the text of the
    // last one (CommaSplit).
    bool joining_comma_ = false;
    bool number_has_decimal_ = false; // since the last separator
    bool joins_ = false;              // the character fed now begins a joined token
    bool token_joins_ = false;        // the token being read, or held, is joined
    CommaSplit split_;                // the text of the tokens emitted last
    char16_t quote_ = 0;
    std::u16string token_;             // the token being read (a quoted one without its quotes)
    bool held_ = false;                // token_ is complete but kept until it is known whether the
                                       // text's end trims it
    std::int64_t tokens_ = 0;          // tokens begun so far
    std::vector<std::u16string> rows_; // the texts of the rows found, at most 27
    ImportSummary summary_;
};

} // namespace rze
