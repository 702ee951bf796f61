#pragma once

#include <optional>
#include <string>
#include <string_view>

// The unit a table column of frequencies is in, read from the column's name.
namespace rze {

enum class FrequencyUnit { kNone, kHertz, kKilohertz, kMegahertz };

// The unit a column name or a cell's suffix names ("MHz", "kHz", "Hz", as in "Frequency (Hz)" or
// "freq_mhz"), kNone when it names none. Case is ignored.
FrequencyUnit UnitNamedIn(std::u16string_view name);

struct FrequencyColumn {
    bool is_frequency = false;         // the name says it holds frequencies
    std::optional<FrequencyUnit> unit; // the one unit the name gives, if any
};

// Reads a column name as words (letters and digits; case does not count): it holds frequencies
// when a word is "frequency" or "freq", or when the name is a unit alone; its unit is the word
// "hz", "khz" or "mhz". "frequency_mhz", "Frequency (kHz)", "freq Hz" and "MHz" are frequency
// columns with their unit; "Frequency" has none, and neither has a name with two units.
FrequencyColumn ClassifyFrequencyColumn(std::u16string_view name);

// A number's text in the unit as a text in MHz, exactly: the power of ten goes into the
// exponent ("462500.04" kHz gives "462500.04E-3", "4.625E5" kHz "4.625E2"), so that reading it
// rounds once, as reading the same value written in MHz does. A text that is not a number
// stays such a text.
std::u16string MegahertzText(std::u16string_view number, FrequencyUnit unit);

} // namespace rze
