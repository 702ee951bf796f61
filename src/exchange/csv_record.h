#pragma once

#include "base/errors.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rze {

class CsvRecordTooLong : public Error {
public:
    using Error::Error;
};

// Splits the records of a delimited text with quoted fields as RFC 4180 has them, fed one line
// at a time: a quoted field may hold the delimiter, doubled quotes and line ends, so a record
// may take several lines. A quote inside an unquoted field is an ordinary character. Raises
// Error with the reason when text follows a closing quote, and CsvRecordTooLong when a record
// grows beyond `max_length` characters.
class CsvRecordSplitter {
public:
    CsvRecordSplitter(char16_t delimiter, std::size_t max_length);

    // Adds the next line of the text (without its end). True when it completed a record: the
    // fields are then in fields() until the next call.
    [[nodiscard]] bool AddLine(std::u16string_view line);

    // True while a quoted field is open (the record needs more lines).
    bool InQuotes() const { return state_ == State::kQuoted; }

    const std::vector<std::u16string>& fields() const { return fields_; }

private:
    enum class State { kFieldStart, kUnquoted, kQuoted, kQuoteInQuoted };
    void Count();
    void Append(char16_t c);
    void NextField();

    char16_t delimiter_;
    std::size_t max_length_;
    std::size_t length_ = 0;
    State state_ = State::kFieldStart;
    bool complete_ = true;
    std::vector<std::u16string> fields_;
};

// Where "," separates the fields, a number written with a decimal comma ("461,025", "462,5")
// comes apart into a field of digits and a next field of digits, whatever that column is for:
// caught where the whole part has three digits (whole megahertz) or the next field has three.
// The reason to refuse the row then ("\"461\" and the next field \"025\" read as 461,025 split
// by the separator: write 461.025 or quote the number"); empty otherwise.
std::u16string SplitDecimalCommaReason(char16_t delimiter, std::u16string_view field,
                                       std::u16string_view next);

// The delimiter of a header line: the most frequent of ",", ";" and tab outside quotes; ","
// when none occurs (a single column).
char16_t GuessDelimiter(std::u16string_view header);

} // namespace rze
