#pragma once

#include <string>
#include <string_view>

// Where the locale's decimal separator is not ".", a frequency written with a "." (as files,
// other programs and habit write it) reads as another number: where "." groups thousands,
// "461.025" is 461025.
namespace rze {

// "461.025 reads as 461025 here: write 461,025" when `text`, read with "." as the decimal
// separator, is a number from 100 to 1000 but the locale reads it otherwise; empty when the
// locale's decimal separator is "." or the text reads the same either way.
std::u16string DotMisreadingNote(std::u16string_view text);

} // namespace rze
