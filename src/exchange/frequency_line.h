#pragma once

#include <cstdint>
#include <string_view>

namespace rze {

// What the reader of a frequency list file does with one line.
struct LineOutcome {
    enum class Kind {
        Empty,         // nothing but blanks
        Comment,       // starts with ";"
        RowOutOfRange, // the bank and channel give a row outside 1 to 27
        NotActive,     // the channel flag is not "A"
        InvalidFreq,   // the frequency lies outside 100 to 800 MHz
        SetsRow,       // sets the row to FormatFixed(value, 4)
    };
    Kind kind = Kind::Empty;
    std::int64_t row = 0;  // the row the line addresses, once known
    long double value = 0; // the frequency, once read
    // The line held a CR without an LF, which the reader drops: where another program ended
    // its lines with CR alone, they run together into this one and only its start is read.
    bool lone_carriage_return = false;
};

// Interprets one line such as "L1:461.0250,A". The frequency field is read with "." as the
// decimal separator whatever the locale; a field that is not a number raises ConversionError.
LineOutcome ClassifyLine(std::u16string_view line);

} // namespace rze
