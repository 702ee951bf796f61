#pragma once

#include "exchange/frequency_unit.h"
#include "licence_number.h"

#include <optional>
#include <string>
#include <string_view>

// The values every licence format reads from its lines, and the quoting of a text in a message.
namespace rze {

// A frequency of a plain list's line (without its comment) or of a field, in millihertz. The
// unit written after the number wins over the column's (`column_unit`), which wins over the
// rule for numbers without one (FrequencyWithoutUnit). nullopt for a text that is not a number
// and for a value from kHighestMillihertz up, which is not held exactly (NotAValueReason).
std::optional<Millihertz> FrequencyOf(std::u16string_view text, FrequencyUnit column_unit,
                                      bool comma_decimal);

// A bandwidth of a field, by the same rule with BandwidthWithoutUnit.
std::optional<Millihertz> BandwidthOf(std::u16string_view text, FrequencyUnit column_unit,
                                      bool comma_decimal);

// The value a reason names.
enum class ValueKind { kFrequency, kBandwidth };

// Why FrequencyOf or BandwidthOf gave nothing for `text`, `what` naming the value:
// "'abc' is not a frequency", or "'461025000000' is too high for a frequency (1000000000 MHz or
// more)".
std::u16string NotAValueReason(std::u16string_view text, ValueKind what, bool comma_decimal);

// "1000000000 MHz": the values from here up are not held.
std::u16string HighestValueText();

// The text in single quotes for a message, cut after 40 characters.
std::u16string Quoted(std::u16string_view text);

} // namespace rze
