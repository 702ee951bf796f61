#pragma once

#include <string>
#include <string_view>

// A frequency text whose number goes on after what the table reads of it: "462,5" where the
// decimal separator is ".", "462 5", "461.025.5" where "," is the decimal separator. The row's
// value is its leading number alone (462), so the editor says so rather than let Save write
// 462.0000 without a word. A unit or other word after the number ("461.025 MHz") is not more
// of the number.
namespace rze {

// True when trimmed `text` has a leading number and goes on right after it with separators
// (".", ",", an apostrophe, spaces) followed by a digit.
bool ReadsShort(std::u16string_view text);

// "462,5 reads as 462 here: write 462.5" for a text that ReadsShort; where the other decimal
// mark gives no number, the advice is "write one number, with "." before its decimals". Empty
// for any other text.
std::u16string ShortReadingNote(std::u16string_view text);

} // namespace rze
