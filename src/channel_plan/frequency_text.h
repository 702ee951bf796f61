#pragma once

#include <string>

// A frequency as far as its value holds decimals. The frequency list file keeps four decimals;
// a value that needs more is shown with them, so that the rounding Save does is never hidden.
namespace rze {

// The decimals the frequency list file keeps.
inline constexpr int kFileDecimals = 4;

// Four decimals ("461.0250"), or as many more as the value holds ("470.00625"), to at most 18
// significant digits, with the given decimal separator.
std::u16string FrequencyTextWith(long double value, char16_t decimal);

// The same with the locale's decimal separator: how the table shows a frequency read from a
// file.
std::u16string FrequencyText(long double value);

// True when four decimals would change the value: the file would hold another frequency.
bool FileDecimalsRound(long double value);

} // namespace rze
