#pragma once

#include <string>
#include <string_view>

// The one wording for a frequency text that the table reads as another number than its writer
// meant: "461.025 reads as 461025 here: write 461,025".
namespace rze {

// A number as short as it can be written with the locale's decimal separator: "462", "461.025".
std::u16string ShortNumberText(long double value);

// "`trimmed` reads as `here` here: `advice`"; a NaN `here` reads as "no number".
std::u16string ReadingNote(std::u16string_view trimmed, long double here,
                           std::u16string_view advice);

} // namespace rze
