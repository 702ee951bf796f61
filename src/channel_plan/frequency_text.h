#pragma once

#include <string>
#include <string_view>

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

// The form a message says a number in. rze says every value as the frequency list file writes
// it, with "." in every locale, so that its output reads the same everywhere; the editor says
// them as its table shows them, with the locale's decimal separator.
enum class NumberForm { kFile, kLocale };

// The decimal separator of that form.
char16_t DecimalMarkOf(NumberForm form);

// FrequencyTextWith in that form: "470.00625", or "470,00625" where the locale writes ",".
std::u16string FrequencyTextIn(long double value, NumberForm form);

// The value with the four decimals the frequency list file keeps, as Save writes it ("470.0063"
// in the file's form); the one rounding of a value to what the file holds.
std::u16string FileDecimalsText(long double value, NumberForm form);

// A number or a band written in the file's form, with "." ("12.5", "403.5-473"), as `form`
// writes it ("12,5", "403,5-473" where the locale writes ",").
std::u16string FileFormTextIn(std::u16string_view text, NumberForm form);

// True when four decimals would change the value: the file would hold another frequency.
bool FileDecimalsRound(long double value);

} // namespace rze
