#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rze {

// The bank letters in the order of their rows: L1 to L9 are rows 1 to 9, M rows 10 to 18, H
// rows 19 to 27.
inline constexpr std::u16string_view kBankLetters = u"LMH";

// A frequency as a line of the file holds it when Save writes it: four decimals with "." in
// every locale ("462.5500"). Save rounds a value with more decimals here, and only here.
std::u16string WrittenFrequencyText(long double value);

// The frequency field and flag Save writes for a channel without a valid frequency, "." in
// every locale: "M3:461.0000,U". The reader passes such a line over without a word, as it is
// Save's own.
inline constexpr std::u16string_view kUnusedChannelField = u"461.0000,U";

// What the reader of a frequency list file does with one line.
struct LineOutcome {
    enum class Kind {
        Empty,         // nothing but blanks
        Comment,       // starts with ";"
        RowOutOfRange, // the bank and channel give a row outside 1 to 27
        Unused,        // the line Save writes for a channel without a frequency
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
    // The line addresses its row under another name than the row's own: a bank letter other
    // than L, M and H ("m4" is L4) or a channel number other than 1 to 9 ("M0" is L9).
    bool name_misread = false;
    // The line as read, without the blanks at its ends; valid while the reader tells it.
    std::u16string_view text;
};

// Interprets one line such as "L1:461.0250,A". The frequency field is read with "." as the
// decimal separator whatever the locale; a field that is not a number raises ConversionError.
LineOutcome ClassifyLine(std::u16string_view line);

// True for a line whose characters alternate with NULs, or that starts with the byte-order
// mark of UTF-16 as the file's code page shows it: text written two bytes per character.
bool LooksLikeUtf16(std::u16string_view line);

} // namespace rze
